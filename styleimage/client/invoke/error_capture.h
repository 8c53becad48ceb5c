// At the edge of the client layer an exception becomes a number. The engine keeps its first error until it is
// told that the error has been handled, so whoever ends an exception also resets the engine's error state.
#pragma once

#include "classlib/exception.h"

namespace styleimage::client {

inline constexpr int kCallSucceeded = 0;
/// There was no such object or member, or the failure has no code.
inline constexpr int kCallFailed = -1;

/// The code of the engine's current error: the maker's code, or the number of an error that a macro defined.
int GetRuntimeErrorCode() noexcept;

/// The code that the engine gives a class-library exception, or kCallFailed. The exception stays the
/// caller's.
int ErrorCodeFromException(const classlib::CException& exception);

/// Ends a caught exception, of the engine or of the class library, and answers its code.
int CaptureError(classlib::CException* exception);

/// Lets the next call start clean.
void ResetErrorState() noexcept;

/// Ends a caught exception whose code is of no interest.
inline void DiscardError(classlib::CException* exception) noexcept {
    exception->Delete();
    ResetErrorState();
}

/// Answers what the call does, or `fallback` after discarding the exception that it throws.
template <class Result, class Call>
Result ResultOr(Result fallback, Call&& call) {
    try {
        return call();
    } catch (classlib::CException* exception) {
        DiscardError(exception);
        return fallback;
    }
}

/// Runs a call that tells whether it found its member, and answers kCallSucceeded, kCallFailed or the code of
/// the exception that it throws.
template <class Call>
int CodeOfCall(Call&& call) {
    try {
        return call() ? kCallSucceeded : kCallFailed;
    } catch (classlib::CException* exception) {
        return CaptureError(exception);
    }
}

}  // namespace styleimage::client
