#include "syslayer/files/open_file.h"

#include "syslayer/files/captured_error.h"
#include "syslayer/files/scratch_text.h"

namespace syslayer {

HANDLE OpenFile(const char* name, DWORD access, DWORD shareMode, DWORD disposition, DWORD flags) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    return CaptureIf(INVALID_HANDLE_VALUE,
                     CreateFileA(name, access, shareMode, &inheritable, disposition, flags, nullptr));
}

HANDLE OpenFileW(const wchar_t* name, DWORD access, DWORD shareMode, DWORD disposition, DWORD flags) {
    const auto open = [=](const char* narrow) {
        return OpenFile(narrow, access, shareMode, disposition, flags);
    };
    return WithAnsi(INVALID_HANDLE_VALUE, open, name);
}

BOOL CloseFile(HANDLE file) {
    return Checked(CloseHandle(file));
}

int ReadFileData(HANDLE file, void* buffer, DWORD* count) {
    return Checked(ReadFile(file, buffer, *count, count, nullptr)) ? static_cast<int>(*count) : -1;
}

int WriteFileData(HANDLE file, const void* buffer, DWORD* count) {
    return Checked(WriteFile(file, buffer, *count, count, nullptr)) ? static_cast<int>(*count) : -1;
}

DWORD SeekFile(HANDLE file, LONG distance, DWORD method) {
    return CaptureIf(INVALID_SET_FILE_POINTER, SetFilePointer(file, distance, nullptr, method));
}

BOOL FlushFile(HANDLE file) {
    return Checked(FlushFileBuffers(file));
}

BOOL TruncateFile(HANDLE file) {
    return Checked(SetEndOfFile(file));
}

BOOL LockFileRange(HANDLE file, DWORD offset, DWORD length) {
    return Checked(LockFile(file, offset, 0, length, 0));
}

BOOL UnlockFileRange(HANDLE file, DWORD offset, DWORD length) {
    return Checked(UnlockFile(file, offset, 0, length, 0));
}

BOOL GetFileWriteTime(HANDLE file, FILETIME* time) {
    return Checked(GetFileTime(file, nullptr, nullptr, time));
}

BOOL SetFileWriteTime(HANDLE file, const FILETIME* time) {
    return Checked(SetFileTime(file, nullptr, nullptr, time));
}

BOOL GetFileInfo(HANDLE file, BY_HANDLE_FILE_INFORMATION* information) {
    return Checked(GetFileInformationByHandle(file, information));
}

DWORD GetFileLength(HANDLE file) {
    return CaptureIf(INVALID_FILE_SIZE, GetFileSize(file, nullptr));
}

DWORD GetFileKind(HANDLE file) {
    return GetFileType(file);
}

}  // namespace syslayer
