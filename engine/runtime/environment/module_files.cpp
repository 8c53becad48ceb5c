#include "engine/runtime/environment/module_files.h"

#include <string_view>

namespace engine::runtime {

std::wstring FindFileBesideModule(HMODULE module, const wchar_t* fileName) {
    constexpr DWORD kCapacity = 512;
    wchar_t folder[kCapacity];
    const DWORD moduleLength = GetModuleFileNameW(module, folder, kCapacity);
    const std::size_t separator = std::wstring_view{folder, moduleLength}.find_last_of(L"\\/:");
    if (moduleLength >= kCapacity || separator == std::wstring_view::npos) return fileName;
    folder[separator + 1] = L'\0';

    wchar_t path[kCapacity];
    const DWORD pathLength = SearchPathW(folder, fileName, nullptr, kCapacity, path, nullptr);
    return pathLength != 0 && pathLength < kCapacity ? path : fileName;
}

}  // namespace engine::runtime
