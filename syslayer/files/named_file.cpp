#include "syslayer/files/named_file.h"

#include "syslayer/files/captured_error.h"
#include "syslayer/files/scratch_text.h"

namespace syslayer {
namespace {

bool BeginsWithSpace(const char* name) {
    return name && *name == ' ';
}

bool Widen(const WIN32_FIND_DATAA& narrow, WIN32_FIND_DATAW& wide) {
    wide.dwFileAttributes = narrow.dwFileAttributes;
    wide.ftCreationTime = narrow.ftCreationTime;
    wide.ftLastAccessTime = narrow.ftLastAccessTime;
    wide.ftLastWriteTime = narrow.ftLastWriteTime;
    wide.nFileSizeHigh = narrow.nFileSizeHigh;
    wide.nFileSizeLow = narrow.nFileSizeLow;
    wide.dwReserved0 = narrow.dwReserved0;
    wide.dwReserved1 = narrow.dwReserved1;
    return AnsiToWideBuffer(narrow.cFileName, wide.cFileName, std::size(wide.cFileName)) &&
           AnsiToWideBuffer(narrow.cAlternateFileName, wide.cAlternateFileName,
                            std::size(wide.cAlternateFileName));
}

}  // namespace

BOOL CopyFileData(const char* existingName, const char* newName, BOOL failIfExists) {
    return Checked(CopyFileA(existingName, newName, failIfExists));
}

BOOL CopyFileDataW(const wchar_t* existingName, const wchar_t* newName, BOOL failIfExists) {
    const auto copy = [=](const char* from, const char* to) { return CopyFileData(from, to, failIfExists); };
    return WithAnsi(FALSE, copy, existingName, newName);
}

BOOL MoveFileData(const char* existingName, const char* newName) {
    return Checked(MoveFileA(existingName, newName));
}

BOOL MoveFileDataW(const wchar_t* existingName, const wchar_t* newName) {
    return WithAnsi(FALSE, MoveFileData, existingName, newName);
}

BOOL DeleteFileData(const char* name) {
    return Checked(DeleteFileA(name));
}

BOOL DeleteFileDataW(const wchar_t* name) {
    return WithAnsi(FALSE, DeleteFileData, name);
}

DWORD GetAttributes(const char* name) {
    if (BeginsWithSpace(name)) return INVALID_FILE_ATTRIBUTES;
    return CaptureIf(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(name));
}

DWORD GetAttributesW(const wchar_t* name) {
    return WithAnsi(INVALID_FILE_ATTRIBUTES, GetAttributes, name);
}

BOOL SetAttributes(const char* name, DWORD attributes) {
    return Checked(SetFileAttributesA(name, attributes));
}

BOOL SetAttributesW(const wchar_t* name, DWORD attributes) {
    return WithAnsi(
        FALSE, [=](const char* narrow) { return SetAttributes(narrow, attributes); }, name);
}

bool IsRegularFile(const char* name) {
    const DWORD attributes = GetAttributes(name);
    return attributes != INVALID_FILE_ATTRIBUTES &&
           !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_SYSTEM));
}

bool IsRegularFileW(const wchar_t* name) {
    return WithAnsi(false, IsRegularFile, name);
}

HANDLE FindFirst(const char* pattern, WIN32_FIND_DATAA* found) {
    if (BeginsWithSpace(pattern)) return INVALID_HANDLE_VALUE;
    return CaptureIf(INVALID_HANDLE_VALUE, FindFirstFileA(pattern, found));
}

HANDLE FindFirstW(const wchar_t* pattern, WIN32_FIND_DATAW* found) {
    WIN32_FIND_DATAA narrow;
    const auto find = [&narrow](const char* narrowPattern) { return FindFirst(narrowPattern, &narrow); };
    classlib::UniqueFind search{WithAnsi(INVALID_HANDLE_VALUE, find, pattern)};
    return search && Widen(narrow, *found) ? search.release() : INVALID_HANDLE_VALUE;
}

BOOL FindNext(HANDLE search, WIN32_FIND_DATAA* found) {
    return Checked(FindNextFileA(search, found));
}

BOOL FindNextW(HANDLE search, WIN32_FIND_DATAW* found) {
    WIN32_FIND_DATAA narrow;
    return FindNext(search, &narrow) && Widen(narrow, *found);
}

BOOL FindCloseHandle(HANDLE search) {
    return Checked(FindClose(search));
}

}  // namespace syslayer
