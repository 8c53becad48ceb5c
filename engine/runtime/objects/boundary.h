// Where a call from outside enters the engine. Nothing may unwind into the caller, so whatever is thrown or
// faults inside becomes the current error, is marked as handled, and leaves as an HRESULT or an EXCEPINFO.
#pragma once

#include "engine/values/errors/current_error.h"
#include "engine/values/errors/fault_guard.h"

namespace engine::runtime {

/// The error's HRESULT; E_FAIL where a macro has raised an error with a code that would read as success.
inline HRESULT FailureCodeOf(const ErrorRecordLayout& error) noexcept {
    return FAILED(error.hresult) ? error.hresult : E_FAIL;
}

/// Runs an action that returns an HRESULT. When it fails by raising, answers the error's.
template <class Action>
HRESULT CallAtBoundary(Action action) noexcept {
    try {
        HRESULT status = S_OK;
        CallGuarded([&] { status = action(); });
        return status;
    } catch (...) {
        RecordCaughtException();
    }
    ClearPendingError();
    return FailureCodeOf(CurrentError());
}

/// Fills `info` and answers DISP_E_EXCEPTION. Without an `info` or a message it answers the error's HRESULT.
HRESULT ErrorToExcepInfo(EXCEPINFO* info, const ErrorRecordLayout& error = CurrentError()) noexcept;

}  // namespace engine::runtime
