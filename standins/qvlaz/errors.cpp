// The exports for the current error.
#include "engine/values/errors/current_error.h"
#include "engine/values/errors/error_table.h"
#include "standins/qvlaz/qvlaz.h"

namespace qvlaz {

const engine::ErrorRecordLayout& CurrentErrorRecord() noexcept {
    return engine::CurrentError();
}

void ClearErrorState() noexcept {
    engine::ClearPendingError();
}

int RecordException(const classlib::CException& exception) noexcept {
    return engine::ErrorFromMfcException(exception);
}

void RaiseCurrentError() {
    engine::RethrowCurrentError();
}

void RaiseDescribedError(const engine::EngineError& error) {
    engine::RaiseRuntimeError(error);
}

const engine::EngineError Int16Overflow = engine::EngineError::IntegerOutOfRange;
const CountedString& BreakCategory = engine::kBreakError;

}  // namespace qvlaz
