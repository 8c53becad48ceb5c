// Opening files and working on their handles. Each wrapper answers as the system call behind it does,
// with 1 for any success that has no number, and captures the error of a failure.
#pragma once

#include "classlib/win32.h"

namespace syslayer {

/// The handle is inherited by child processes.
HANDLE OpenFile(const char* name, DWORD access, DWORD shareMode, DWORD disposition, DWORD flags);
HANDLE OpenFileW(const wchar_t* name, DWORD access, DWORD shareMode, DWORD disposition, DWORD flags);
BOOL CloseFile(HANDLE file);

/// Move `*count` bytes. The bytes moved are stored there and returned; -1 on failure.
int ReadFileData(HANDLE file, void* buffer, DWORD* count);
int WriteFileData(HANDLE file, const void* buffer, DWORD* count);

DWORD SeekFile(HANDLE file, LONG distance, DWORD method);
BOOL FlushFile(HANDLE file);
/// Ends the file at its current position.
BOOL TruncateFile(HANDLE file);
BOOL LockFileRange(HANDLE file, DWORD offset, DWORD length);
BOOL UnlockFileRange(HANDLE file, DWORD offset, DWORD length);

BOOL GetFileWriteTime(HANDLE file, FILETIME* time);
BOOL SetFileWriteTime(HANDLE file, const FILETIME* time);
BOOL GetFileInfo(HANDLE file, BY_HANDLE_FILE_INFORMATION* information);
DWORD GetFileLength(HANDLE file);
/// One of the FILE_TYPE values. Captures nothing.
DWORD GetFileKind(HANDLE file);

}  // namespace syslayer
