#include "syslayer/network/net_enum.h"

#include <algorithm>
#include <span>

#include "syslayer/files/captured_error.h"
#include "syslayer/files/scratch_text.h"

namespace syslayer {
namespace {

constexpr DWORD kRecordSize = sizeof(NETRESOURCEW);
static_assert(sizeof(NETRESOURCEA) == kRecordSize);

// Widening at most doubles the texts and leaves the records, of which there is at least one, as they are.
// A resource cannot be put back into its enumeration, so only as much is fetched as is sure to fit.
constexpr DWORD NarrowSizeFor(DWORD wideSize) {
    return std::min(wideSize, wideSize / 2 + kRecordSize / 2);
}
constexpr DWORD WideSizeFor(DWORD narrowSize) {
    return std::max(2 * narrowSize, 2 * kRecordSize) - kRecordSize;
}

/// Writes the wide records and their texts. False when the texts run out of room.
bool Widen(std::span<const NETRESOURCEA> resources, void* buffer, DWORD size) {
    auto* record = static_cast<NETRESOURCEW*>(buffer);
    std::span<wchar_t> room{reinterpret_cast<wchar_t*>(record + resources.size()),
                            (size - resources.size_bytes()) / sizeof(wchar_t)};
    bool fits = true;
    const auto pack = [&](const char* text) -> wchar_t* {
        if (!text || !fits) return nullptr;
        const DWORD units = AnsiToWideCount(text, room.data(), room.size());
        fits = units <= room.size();
        return fits ? std::exchange(room, room.subspan(units)).data() : nullptr;
    };
    for (const NETRESOURCEA& narrow : resources) {
        *record++ = {narrow.dwScope,           narrow.dwType,
                     narrow.dwDisplayType,     narrow.dwUsage,
                     pack(narrow.lpLocalName), pack(narrow.lpRemoteName),
                     pack(narrow.lpComment),   pack(narrow.lpProvider)};
    }
    return fits;
}

}  // namespace

BOOL CheckedNetStatus(DWORD status) {
    return status == NO_ERROR ? TRUE : FailWith(status);
}

BOOL OpenNetEnum(DWORD scope, DWORD type, DWORD usage, NETRESOURCEA* resource, HANDLE* enumeration) {
    return CheckedNetStatus(WNetOpenEnumA(scope, type, usage, resource, enumeration));
}

BOOL OpenNetEnumW(DWORD scope, DWORD type, DWORD usage, const NETRESOURCEW* resource, HANDLE* enumeration) {
    if (!resource) return OpenNetEnum(scope, type, usage, nullptr, enumeration);
    const auto open = [=](char* localName, char* remoteName, char* comment, char* provider) {
        NETRESOURCEA narrow{resource->dwScope, resource->dwType, resource->dwDisplayType,
                            resource->dwUsage, localName,        remoteName,
                            comment,           provider};
        return OpenNetEnum(scope, type, usage, &narrow, enumeration);
    };
    return WithAnsi(FALSE, open, resource->lpLocalName, resource->lpRemoteName, resource->lpComment,
                    resource->lpProvider);
}

DWORD EnumNetResource(HANDLE enumeration, DWORD* count, void* buffer, DWORD* size) {
    const DWORD status = WNetEnumResourceA(enumeration, count, buffer, size);
    CheckedNetStatus(status);
    return status;
}

DWORD EnumNetResourceW(HANDLE enumeration, DWORD* count, void* buffer, DWORD* size) {
    DWORD narrowSize = NarrowSizeFor(*size);
    const ScratchBuffer narrow{AcquireScratchBuffer(narrowSize)};
    if (!narrow) return ERROR_NOT_ENOUGH_MEMORY;
    const DWORD status = EnumNetResource(enumeration, count, narrow.get(), &narrowSize);
    if (status == ERROR_MORE_DATA) *size = WideSizeFor(narrowSize);
    if (status != NO_ERROR) return status;
    const std::span resources{reinterpret_cast<const NETRESOURCEA*>(narrow.get()), *count};
    return Widen(resources, buffer, *size) ? NO_ERROR : ERROR_INSUFFICIENT_BUFFER;
}

DWORD CloseNetEnum(HANDLE enumeration) {
    CheckedNetStatus(WNetCloseEnum(enumeration));
    return 0;
}

}  // namespace syslayer
