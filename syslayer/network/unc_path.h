// A file on a network share has two names: by the drive letter that the share is connected to, and by
// its UNC path. These functions go from one to the other, and see through the difference. They never
// deliver part of a path.
#pragma once

#include "classlib/win32.h"

namespace syslayer {

/// For a path such as "X:\dir". `*length` is the capacity, and becomes the text's length, or the size
/// needed when the function fails for lack of room.
BOOL DriveToUncPath(const char* path, char* text, DWORD* length);
/// A scratch buffer with the UNC path, for the caller to release; null when there is none.
char* UncPathScratch(const char* path);

BOOL GetUncPath(const char* path, DWORD capacity, char* text);
BOOL GetUncPathW(const wchar_t* path, DWORD capacity, wchar_t* text);
/// The text's length, the size needed when it does not fit, or 0.
DWORD GetUncPathLen(const char* path, DWORD capacity, char* text);
DWORD GetUncPathLenW(const wchar_t* path, DWORD capacity, wchar_t* text);

BOOL UncToDrivePath(const char* path, DWORD capacity, char* text);
BOOL UncToDrivePathW(const wchar_t* path, DWORD capacity, wchar_t* text);
/// The text's length whether or not it fits; 0 when no drive is connected to the path's share.
DWORD UncToDrivePathLen(const char* path, DWORD capacity, char* text);
DWORD UncToDrivePathLenW(const wchar_t* path, DWORD capacity, wchar_t* text);

/// True when both name the same file, whatever their case and whichever of its names they use.
bool SamePath(const char* a, const char* b);
bool SamePathW(const wchar_t* a, const wchar_t* b);

enum class PathQuestion { Rootedness = 1, Location = 2 };
inline constexpr int kPathRelative = 1, kPathRooted = 2;
inline constexpr int kPathOnNetwork = 1, kPathLocal = 2;

/// One of the two answers to the question; 0 for an unknown question.
int GetPathKind(const char* path, PathQuestion question);
int GetPathKindW(const wchar_t* path, PathQuestion question);

}  // namespace syslayer
