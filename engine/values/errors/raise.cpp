#include "engine/values/errors/raise.h"

#include "engine/values/errors/current_error.h"
#include "engine/values/errors/error_place.h"
#include "engine/values/errors/error_table.h"

namespace engine {
namespace {

[[noreturn]] void ThrowCurrentError() {
    throw &CurrentError();
}

}  // namespace

void RaiseRuntimeError(EngineError error) {
    RaiseCustomError(ErrorPartsFromTable(error));
}

void RaiseRuntimeErrorWithHresult(EngineError error, ResultCode result) {
    RaiseCustomError(ErrorPartsFromTable(error, result));
}

void RaiseHresultError(ResultCode result) {
    RecordHresultError(result);
    ThrowCurrentError();
}

void RaiseDispatchException(ResultCode result, EXCEPINFO* info) {
    RecordDispatchException(result, info);
    ThrowCurrentError();
}

void RaiseCustomError(const ErrorParts& parts) {
    RecordError(parts);
    ThrowCurrentError();
}

void RaiseFromRow(EngineError first, int code) {
    RaiseRuntimeError(static_cast<EngineError>(static_cast<int>(first) + code));
}

void RaiseLikeSearchError(int code) {
    RaiseFromRow(EngineError::LikeFailed, code);
}

void RaiseRegexError(int code) {
    RaiseFromRow(EngineError::RegexFailed, code);
}

void RaiseErrorAtModuleOffset(const CodeModule* module, std::int32_t offset, const ErrorParts& parts) {
    ReplaceCurrentError(parts);
    SetPlaceFromOffset(CurrentError(), offset, module);
    ThrowCurrentError();
}

void RethrowCurrentError() {
    CYmrException& error = CurrentError();
    if (error.raised.line == 0 && IsCodeRunning()) SetPlaceFromRunningNode(error);
    error.flags |= kErrorPending;
    ThrowCurrentError();
}

void ReraisePreviousError() {
    RestorePreviousError();
    CYmrException& error = CurrentError();
    if (!error.IsPending()) {
        if (error.number == EngineError::None && !error.message)
            RaiseRuntimeError(EngineError::RaiseNeedsErrorObject);
        if (IsCodeRunning()) SetPlaceFromRunningNode(error);
    }
    RethrowCurrentError();
}

}  // namespace engine
