// The file, path and network wrappers report why they failed in one process-wide slot. Success does
// not clear it. Like the scratch pool, it is for one thread.
#pragma once

#include <type_traits>

#include "classlib/win32.h"

namespace syslayer {

void SetCapturedError(DWORD error);
DWORD GetCapturedError();
void CaptureLastError();

/// Passes a system call's result on, capturing the last error when it is `failure`.
template <typename Result>
Result CaptureIf(std::type_identity_t<Result> failure, Result result) {
    if (result == failure) CaptureLastError();
    return result;
}

/// 1 or 0 for a system call that answers zero on failure.
inline BOOL Checked(DWORD result) {
    return CaptureIf(0, result) != 0;
}

/// Captures `error` and answers 0.
inline BOOL FailWith(DWORD error) {
    SetCapturedError(error);
    return FALSE;
}

}  // namespace syslayer
