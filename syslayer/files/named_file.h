// Operations on files by name. Each wrapper answers as the system call behind it does, with 1 for any
// success that has no number, and captures the error of a failure. A name or pattern that begins with a
// space is refused by FindFirst and GetAttributes at once, and nothing is captured.
#pragma once

#include "classlib/win32.h"

namespace syslayer {

BOOL CopyFileData(const char* existingName, const char* newName, BOOL failIfExists);
BOOL CopyFileDataW(const wchar_t* existingName, const wchar_t* newName, BOOL failIfExists);
BOOL MoveFileData(const char* existingName, const char* newName);
BOOL MoveFileDataW(const wchar_t* existingName, const wchar_t* newName);
BOOL DeleteFileData(const char* name);
BOOL DeleteFileDataW(const wchar_t* name);

DWORD GetAttributes(const char* name);
DWORD GetAttributesW(const wchar_t* name);
BOOL SetAttributes(const char* name, DWORD attributes);
BOOL SetAttributesW(const wchar_t* name, DWORD attributes);
/// Exists, and is neither a folder nor a system file.
bool IsRegularFile(const char* name);
bool IsRegularFileW(const wchar_t* name);

HANDLE FindFirst(const char* pattern, WIN32_FIND_DATAA* found);
HANDLE FindFirstW(const wchar_t* pattern, WIN32_FIND_DATAW* found);
BOOL FindNext(HANDLE search, WIN32_FIND_DATAA* found);
BOOL FindNextW(HANDLE search, WIN32_FIND_DATAW* found);
BOOL FindCloseHandle(HANDLE search);

}  // namespace syslayer
