#include "syslayer/files/system_names.h"

#include "syslayer/files/captured_error.h"
#include "syslayer/files/scratch_text.h"

namespace syslayer {
namespace {

constexpr DWORD kModulePathBytes = 256;

}  // namespace

DWORD SearchFilePath(const char* path, const char* name, DWORD capacity, char* buffer) {
    return CaptureIf(0, SearchPathA(path, name, nullptr, capacity, buffer, nullptr));
}

DWORD SearchFilePathW(const wchar_t* path, const wchar_t* name, DWORD capacity, wchar_t* buffer) {
    const auto search = [=](const char* narrowPath, const char* narrowName) {
        const auto fill = [=](DWORD size, char* found) {
            return SearchFilePath(narrowPath, narrowName, size, found);
        };
        return DeliverText(FillScratchText(fill), buffer, capacity);
    };
    return WithAnsi(DWORD{0}, search, path, name);
}

BOOL GetShortPath(const char* longPath, char* shortPath) {
    return WasDelivered(GetShortPathRaw(longPath, shortPath, MAX_PATH), MAX_PATH);
}

BOOL GetShortPathW(const wchar_t* longPath, wchar_t* shortPath) {
    return WasDelivered(GetShortPathLenW(longPath, shortPath, MAX_PATH), MAX_PATH);
}

DWORD GetShortPathRaw(const char* longPath, char* shortPath, DWORD capacity) {
    return CaptureIf(0, GetShortPathNameA(longPath, shortPath, capacity));
}

DWORD GetShortPathLenW(const wchar_t* longPath, wchar_t* shortPath, DWORD capacity) {
    const auto shorten = [=](const char* narrow) {
        const auto fill = [narrow](DWORD size, char* text) { return GetShortPathRaw(narrow, text, size); };
        return DeliverText(FillScratchText(fill), shortPath, capacity);
    };
    return WithAnsi(DWORD{0}, shorten, longPath);
}

DWORD GetModulePathW(HMODULE module, wchar_t* buffer, DWORD capacity) {
    char path[kModulePathBytes];
    const DWORD length = CaptureIf(0, GetModuleFileNameA(module, path, sizeof path));
    if (length >= sizeof path) return FailWith(ERROR_INSUFFICIENT_BUFFER);
    return length != 0 && AnsiToWideBuffer(path, buffer, capacity) ? std::wstring_view{buffer}.size() : 0;
}

BOOL GetUserNameW2(wchar_t* buffer, DWORD* size) {
    return CaptureIf(FALSE, GetUserNameW(buffer, size));
}

DWORD GetTempPathText(DWORD capacity, char* buffer) {
    return CaptureIf(0, GetTempPathA(capacity, buffer));
}

DWORD GetTempPathTextW(DWORD capacity, wchar_t* buffer) {
    return DeliverText(FillScratchText(GetTempPathText), buffer, capacity);
}

BOOL CreateTempFileName(const char* prefix, UINT unique, char* name) {
    const ScratchBuffer folder = FillScratchText(GetTempPathText);
    return folder && CreateTempFileNameIn(folder.get(), prefix, unique, name);
}

BOOL CreateTempFileNameW(const wchar_t* prefix, UINT unique, wchar_t* name) {
    char narrow[MAX_PATH];
    const auto create = [&](const char* narrowPrefix) {
        return CreateTempFileName(narrowPrefix, unique, narrow);
    };
    return WithAnsi(FALSE, create, prefix) && AnsiToWideBuffer(narrow, name, MAX_PATH);
}

BOOL CreateTempFileNameIn(const char* folder, const char* prefix, UINT unique, char* name) {
    return Checked(GetTempFileNameA(folder, prefix, unique, name));
}

BOOL CreateTempFileNameInW(const wchar_t* folder, const wchar_t* prefix, UINT unique, wchar_t* name) {
    char narrow[MAX_PATH];
    const auto create = [&](const char* narrowFolder, const char* narrowPrefix) {
        return CreateTempFileNameIn(narrowFolder, narrowPrefix, unique, narrow);
    };
    return WithAnsi(FALSE, create, folder, prefix) && AnsiToWideBuffer(narrow, name, MAX_PATH);
}

}  // namespace syslayer
