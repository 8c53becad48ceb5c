/*
 * Packs versions into unsigned integers with the major field on top, so that one integer
 * comparison weighs the fields in their order. Product versions come from text, file versions from
 * the file's version resource.
 */
#include "instcheck/versions.h"

#include <cwchar>
#include <vector>

#include "classlib/win32.h"

namespace instcheck {

std::uint32_t ParseVersionString(const wchar_t* text) {
    unsigned major = 0;
    unsigned minor = 0;
    unsigned build = 0;
    if (text) std::swscanf(text, L"%u.%u.%u", &major, &minor, &build);
    // "26.1.300" gives 0x1A01012C. Only the low bits of each field are kept, so a minor field of
    // 256 counts as 0.
    return major << 24 | (minor & 0xFF) << 16 | (build & 0xFFFF);
}

int CompareVersionStrings(const wchar_t* left, const wchar_t* right) {
    const std::uint32_t a = ParseVersionString(left);
    const std::uint32_t b = ParseVersionString(right);
    return (a > b) - (a < b);
}

std::optional<std::uint64_t> ReadFileVersion(const wchar_t* path) {
    std::vector<BYTE> block(GetFileVersionInfoSizeW(path, nullptr));
    void* root = nullptr;
    UINT size = 0;
    if (block.empty() || !GetFileVersionInfoW(path, 0, block.size(), block.data()) ||
        !VerQueryValueW(block.data(), L"\\", &root, &size) || size < sizeof(VS_FIXEDFILEINFO)) {
        return std::nullopt;
    }
    // The root points into the block, so its fields must be read while the block is alive.
    const auto& info = *static_cast<const VS_FIXEDFILEINFO*>(root);
    return std::uint64_t{info.dwFileVersionMS} << 32 | info.dwFileVersionLS;
}

}  // namespace instcheck
