/*
 * Turns caught exceptions into error numbers. For an engine exception the number is read from the
 * engine's current error record. A class-library exception is first recorded there and raised
 * again as an engine exception, which goes through CaptureError in its turn.
 */
#include "styleimage/client/invoke/error_capture.h"

#include "classlib/scope_exit.h"
#include "standins/qvlaz/qvlaz.h"

namespace styleimage::client {

int GetRuntimeErrorCode() noexcept {
    constexpr std::uint32_t kLastEngineNumber = 0xFFFF;
    const engine::ErrorRecordLayout& error = qvlaz::CurrentErrorRecord();
    const auto number = static_cast<std::uint32_t>(error.number);
    // A number up to 0xFFFF yields makerCode, and 0x10000 or more is answered itself. Being
    // unsigned, a negative number such as -1 counts as large.
    return static_cast<int>(number > kLastEngineNumber ? number : error.makerCode);
}

int ErrorCodeFromException(const classlib::CException& exception) {
    if (qvlaz::RecordException(exception) != 0) return kCallFailed;
    try {
        qvlaz::RaiseCurrentError();
    } catch (engine::CYmrException* raised) {
        return CaptureError(raised);
    }
    return kCallFailed;
}

int CaptureError(classlib::CException* exception) {
    // Runs after the return value has been worked out, because discarding clears the record that
    // the code is read from.
    const classlib::ScopeExit discard{[exception] { DiscardError(exception); }};
    const bool isEngineError = dynamic_cast<engine::CYmrException*>(exception) != nullptr;
    return isEngineError ? GetRuntimeErrorCode() : ErrorCodeFromException(*exception);
}

void ResetErrorState() noexcept {
    qvlaz::ClearErrorState();
}

}  // namespace styleimage::client
