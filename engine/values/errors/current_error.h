// The process has one current error. Recording fills it and marks it pending, unless it is pending already:
// the first error wins. It stays pending through every rethrow until a handler takes it.
//
// Clean-up code that has to catch reads
//
//     catch (...) { RecordCaughtException(); <clean up>; RethrowCurrentError(); }
//
// and a handler reads CurrentError() in place of the rethrow and then calls ClearPendingError().
//
// Recording never throws: when there is no memory for a text, the error goes without that text.
#pragma once

#include "engine/values/errors/error_record.h"
#include "engine/values/errors/raise.h"

namespace engine {

/// The static exception, whose record is the current error.
CYmrException& CurrentError() noexcept;

inline bool IsErrorPending() noexcept {
    return CurrentError().IsPending();
}

/// Fills the current error even when it is pending, and gives it no place.
void ReplaceCurrentError(const ErrorParts& parts) noexcept;

/// Also gives the error the place of the running code, if any.
void RecordError(const ErrorParts& parts) noexcept;
void RecordRuntimeError(EngineError error) noexcept;
void RecordErrorWithHresult(EngineError error, HRESULT result) noexcept;
void RecordHresultError(HRESULT result) noexcept;
/// The failure of an IDispatch::Invoke. The description and the help file are taken out of `info`.
void RecordDispatchException(HRESULT result, EXCEPINFO* info) noexcept;
/// A copy of a saved error.
void RecordErrorFromRecord(const CYmrExceptionData& record) noexcept;

/// Records a class-library exception and returns 0; returns -1 for a class that the engine does not know.
int ErrorFromMfcException(const classlib::CException& exception) noexcept;

/// For a catch block: makes the exception in flight the current error and deletes it. False, with nothing
/// done, for one that the engine does not know.
bool TryRecordCaughtException() noexcept;
/// For a catch block that lets nothing pass: an unknown exception becomes the internal error.
void RecordCaughtException() noexcept;

/// The error has been handled: a new one may be recorded. Also recovers from stack exhaustion.
void ClearPendingError() noexcept;
/// An EXCEPTION clause takes the error: it is handled, and is what ReraisePreviousError raises from now on.
void CatchCurrentError() noexcept;

/// Moves the current error aside, where ReraisePreviousError finds it.
void SavePreviousError() noexcept;
/// Makes the error that was caught last the current one again, if it has been moved aside.
void RestorePreviousError() noexcept;

/// Begins the report of a compile error, without a place. A pending error stays and only loses its places.
void StartErrorReport(EngineError error) noexcept;
void SetCurrentErrorMakerCode(std::uint32_t code) noexcept;
/// Replaces both places of the current error.
void ResetErrorPlace(const ErrorPlace& place) noexcept;

}  // namespace engine
