// Taking paths apart and putting them together, without asking the system. A path is a root ("C:" or
// "\\server\share"), a directory that ends with a backslash, and a last part; the last part of a folder
// ends with a backslash too. Parts may be null, as inputs and as outputs. An output needs room for the
// whole path, a further backslash and the terminator.
#pragma once

#include "classlib/win32.h"

namespace syslayer {

BOOL SplitPath(const char* path, char* root, char* directory, char* lastPart, bool namesFile);
BOOL SplitPathW(const wchar_t* path, wchar_t* root, wchar_t* directory, wchar_t* lastPart, bool namesFile);
inline bool SplitFolderPath(const char* path, char* root, char* directory, char* lastPart) {
    return SplitPath(path, root, directory, lastPart, false);
}
inline bool SplitFolderPathW(const wchar_t* path, wchar_t* root, wchar_t* directory, wchar_t* lastPart) {
    return SplitPathW(path, root, directory, lastPart, false);
}
inline bool SplitFilePath(const char* path, char* root, char* directory, char* lastPart) {
    return SplitPath(path, root, directory, lastPart, true);
}
inline bool SplitFilePathW(const wchar_t* path, wchar_t* root, wchar_t* directory, wchar_t* lastPart) {
    return SplitPathW(path, root, directory, lastPart, true);
}

/// 0 only without a `path` to write to.
BOOL MakePathParts(char* path, const char* root, const char* directory, const char* name, bool namesFile);
BOOL MakePathPartsW(wchar_t* path, const wchar_t* root, const wchar_t* directory, const wchar_t* name,
                    bool namesFile);
/// The path's length, or -1.
int MakeFolderPath(char* path, const char* root, const char* directory, const char* name);
int MakeFolderPathW(wchar_t* path, const wchar_t* root, const wchar_t* directory, const wchar_t* name);
int MakeFilePath(char* path, const char* root, const char* directory, const char* name);
int MakeFilePathW(wchar_t* path, const wchar_t* root, const wchar_t* directory, const wchar_t* name);

/// What follows the last dot of the last part, or the path's end when that has no dot. Null for a path
/// that ends with a backslash.
const char* FindExtension(const char* path);
const wchar_t* FindExtensionW(const wchar_t* path);

/// One unit back, but not before `start`.
inline const wchar_t* WPrevUnitIn(const wchar_t* start, const wchar_t* position) {
    return position > start ? position - 1 : start;
}

}  // namespace syslayer
