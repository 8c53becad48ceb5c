// Full, absolute and relative forms of a path. Without a capacity, an output holds MAX_PATH characters.
// The Len forms answer the text's length, the size needed when it does not fit, or 0 on failure.
#pragma once

#include "classlib/win32.h"

namespace syslayer {

/// A scratch buffer with the full path, for the caller to release; null on failure.
char* FullPathScratch(const char* name);

/// Resolves `name` against the current folder. A result that does not fit fails, and stores the size
/// needed in `*capacity` when that is given.
BOOL GetFullPath(const char* name, char* buffer, DWORD* capacity);
BOOL GetFullPathW(const wchar_t* name, wchar_t* buffer, DWORD* capacity);
inline BOOL GetFullPath260(const char* name, char* buffer) {
    return GetFullPath(name, buffer, nullptr);
}
inline BOOL GetFullPath260W(const wchar_t* name, wchar_t* buffer) {
    return GetFullPathW(name, buffer, nullptr);
}
inline bool HasFullPath(const char* name, char* buffer) {
    return GetFullPath260(name, buffer);
}
inline bool HasFullPathW(const wchar_t* name, wchar_t* buffer) {
    return GetFullPath260W(name, buffer);
}
inline bool HasFullPathCap(const char* name, char* buffer, DWORD* capacity) {
    return GetFullPath(name, buffer, capacity);
}
inline bool HasFullPathCapW(const wchar_t* name, wchar_t* buffer, DWORD* capacity) {
    return GetFullPathW(name, buffer, capacity);
}

/// Resolves `path` against the folder `base`. A rooted path is copied as it is.
BOOL MakeAbsolutePath(const char* base, const char* path, char* buffer);
BOOL MakeAbsolutePathW(const wchar_t* base, const wchar_t* path, wchar_t* buffer);
DWORD MakeAbsolutePathLen(const char* base, const char* path, char* buffer, DWORD* capacity);
DWORD MakeAbsolutePathLenW(const wchar_t* base, const wchar_t* path, wchar_t* buffer, DWORD* capacity);
inline bool AbsolutePathOf(const char* base, const char* path, char* buffer) {
    return MakeAbsolutePath(base, path, buffer);
}
inline bool AbsolutePathOfW(const wchar_t* base, const wchar_t* path, wchar_t* buffer) {
    return MakeAbsolutePathW(base, path, buffer);
}
inline DWORD AbsolutePathOfLen(const char* base, const char* path, char* buffer, DWORD capacity) {
    return MakeAbsolutePathLen(base, path, buffer, &capacity);
}
inline DWORD AbsolutePathOfLenW(const wchar_t* base, const wchar_t* path, wchar_t* buffer, DWORD capacity) {
    return MakeAbsolutePathLenW(base, path, buffer, &capacity);
}

/// The way from `folder` to `path`. Both must begin with exactly one backslash.
BOOL MakeRelativePath(const char* folder, const char* path, char* buffer);
BOOL MakeRelativePathW(const wchar_t* folder, const wchar_t* path, wchar_t* buffer);
DWORD MakeRelativePathLen(const char* folder, const char* path, char* buffer, DWORD capacity);
DWORD MakeRelativePathLenW(const wchar_t* folder, const wchar_t* path, wchar_t* buffer, DWORD capacity);
inline BOOL RelativePathOf(const char* folder, const char* path, char* buffer) {
    return MakeRelativePath(folder, path, buffer);
}
inline BOOL RelativePathOfW(const wchar_t* folder, const wchar_t* path, wchar_t* buffer) {
    return MakeRelativePathW(folder, path, buffer);
}
inline DWORD RelativePathOfLen(const char* folder, const char* path, char* buffer, DWORD capacity) {
    return MakeRelativePathLen(folder, path, buffer, capacity);
}
inline DWORD RelativePathOfLenW(const wchar_t* folder, const wchar_t* path, wchar_t* buffer, DWORD capacity) {
    return MakeRelativePathLenW(folder, path, buffer, capacity);
}

}  // namespace syslayer
