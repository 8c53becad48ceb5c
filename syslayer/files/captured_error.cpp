#include "syslayer/files/captured_error.h"

namespace syslayer {
namespace {

DWORD capturedError = ERROR_SUCCESS;

}  // namespace

void SetCapturedError(DWORD error) {
    capturedError = error;
}

DWORD GetCapturedError() {
    return capturedError;
}

void CaptureLastError() {
    SetCapturedError(GetLastError());
}

}  // namespace syslayer
