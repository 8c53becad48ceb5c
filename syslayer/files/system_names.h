// Names that the system supplies: search results, short paths, module paths and temporary files.
// Functions with a capacity answer the text's length, the size needed when it does not fit, or 0 on
// failure; the others fill a buffer of MAX_PATH characters and answer 1 or 0. Failures are captured.
#pragma once

#include "classlib/win32.h"

namespace syslayer {

/// Looks for `name` in the folders of `path`, or with a null `path` in the system's search order.
DWORD SearchFilePath(const char* path, const char* name, DWORD capacity, char* buffer);
DWORD SearchFilePathW(const wchar_t* path, const wchar_t* name, DWORD capacity, wchar_t* buffer);

BOOL GetShortPath(const char* longPath, char* shortPath);
BOOL GetShortPathW(const wchar_t* longPath, wchar_t* shortPath);
DWORD GetShortPathRaw(const char* longPath, char* shortPath, DWORD capacity);
DWORD GetShortPathLenW(const wchar_t* longPath, wchar_t* shortPath, DWORD capacity);

/// The length of the module's path; 0 also when the path does not fit.
DWORD GetModulePathW(HMODULE module, wchar_t* buffer, DWORD capacity);

BOOL GetUserNameW2(wchar_t* buffer, DWORD* size);

DWORD GetTempPathText(DWORD capacity, char* buffer);
DWORD GetTempPathTextW(DWORD capacity, wchar_t* buffer);

/// With a `unique` of 0 the system picks the number and creates the file.
BOOL CreateTempFileName(const char* prefix, UINT unique, char* name);
BOOL CreateTempFileNameW(const wchar_t* prefix, UINT unique, wchar_t* name);
BOOL CreateTempFileNameIn(const char* folder, const char* prefix, UINT unique, char* name);
BOOL CreateTempFileNameInW(const wchar_t* folder, const wchar_t* prefix, UINT unique, wchar_t* name);

}  // namespace syslayer
