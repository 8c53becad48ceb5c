/*
 * Keeps the process's current error and, beside it, the error that was caught last. Recording does
 * nothing to an error that is still pending; otherwise it fills the record and then adds the place
 * of the running code. Catching only marks the current record, and its contents move to the second
 * record when a new error needs the space.
 */
#include "engine/values/errors/current_error.h"

#include <utility>

#include "engine/values/errors/best_effort.h"
#include "engine/values/errors/error_place.h"
#include "engine/values/errors/error_table.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/errors/system_errors.h"

namespace engine {
namespace {

// Destroyed after the other static objects, whose teardown may still raise.
[[gnu::init_priority(101)]] constinit CYmrException currentError;
[[gnu::init_priority(101)]] constinit CYmrExceptionData previousError;

/// Whichever of the two holds the error that a clause caught last; null before the first.
constinit const CYmrExceptionData* lastCaught = nullptr;

void KeepLastCaughtError() noexcept {
    // An error that nobody caught must not displace the caught one. After the move lastCaught
    // points at previousError, so later errors leave it there until the next catch.
    if (lastCaught == &currentError) SavePreviousError();
}

}  // namespace

CYmrException& CurrentError() noexcept {
    return currentError;
}

void ReplaceCurrentError(const ErrorParts& parts) noexcept {
    // Cleared before the save, so that the saved error is not marked pending. Fill sets the bit
    // again before it copies a text, so a failed copy still leaves a pending error.
    currentError.flags &= ~kErrorPending;
    KeepLastCaughtError();
    TryErrorStep([&] { currentError.Fill(parts); });
}

void RecordError(const ErrorParts& parts) noexcept {
    // The parts may hand over texts, which would leak if they were just dropped.
    if (IsErrorPending()) return DiscardErrorParts(parts);
    ReplaceCurrentError(parts);
    if (IsCodeRunning()) SetPlaceFromRunningNode(currentError);
}

void RecordRuntimeError(EngineError error) noexcept {
    RecordError(ErrorPartsFromTable(error));
}

void RecordErrorWithHresult(EngineError error, HRESULT result) noexcept {
    RecordError(ErrorPartsFromTable(error, result));
}

void RecordHresultError(HRESULT result) noexcept {
    // Tested here too, because the text step below would otherwise change the earlier error.
    if (IsErrorPending()) return;
    RecordErrorWithHresult(ErrorIndexFromHresult(result), result);
    ErrorTextFromHresult(currentError, result);
}

void RecordDispatchException(HRESULT result, EXCEPINFO* info) noexcept {
    if (IsErrorPending()) return;
    if (result != DISP_E_EXCEPTION || !info) return RecordHresultError(result);

    // The callback may supply the code and texts read below, so it runs first. Nulling the pointer
    // keeps it from running twice.
    if (info->pfnDeferredFillIn) std::exchange(info->pfnDeferredFillIn, nullptr)(info);
    if (info->scode == S_OK) MapKnownDispatchText(*info);
    // If the code is still S_OK, DISP_E_EXCEPTION remains the result.
    if (info->scode != S_OK) result = info->scode;

    RecordErrorWithHresult(ErrorIndexFromHresult(result), result);
    if (info->bstrHelpFile) {
        // Nulling the source leaves the record as the only owner of the BSTR.
        currentError.AdoptHelpFile(std::exchange(info->bstrHelpFile, nullptr));
        currentError.topicId = info->dwHelpContext;
    }
    if (info->bstrDescription) {
        currentError.AdoptMessage(std::exchange(info->bstrDescription, nullptr));
    } else {
        ErrorTextFromHresult(currentError, result);
    }
}

void RecordErrorFromRecord(const CYmrExceptionData& record) noexcept {
    if (IsErrorPending()) return;
    KeepLastCaughtError();
    // Assign changes nothing until its copy is complete. On failure the error is still not
    // pending, so the out-of-memory error can be recorded.
    if (!TryErrorStep([&] { currentError.Assign(record); }))
        return RecordRuntimeError(EngineError::OutOfMemory);
    currentError.flags |= kErrorPending;
    if (RunningCode().frame) SetPlaceFromRunningNode(currentError);
}

void ClearPendingError() noexcept {
    RestoreStackGuardPage();
    currentError.flags &= ~kErrorPending;
}

void CatchCurrentError() noexcept {
    ClearPendingError();
    lastCaught = &currentError;
    KeepEmergencyReserve();
}

void SavePreviousError() noexcept {
    previousError.TakeOver(currentError);
    lastCaught = &previousError;
}

void RestorePreviousError() noexcept {
    if (lastCaught != &previousError) return;
    currentError.TakeOver(previousError);
    lastCaught = &currentError;
}

void StartErrorReport(EngineError error) noexcept {
    if (IsErrorPending()) {
        currentError.ClearPlaces();
    } else {
        ReplaceCurrentError(ErrorPartsFromTable(error));
    }
}

void SetCurrentErrorMakerCode(std::uint32_t code) noexcept {
    currentError.makerCode = code;
}

void ResetErrorPlace(const ErrorPlace& place) noexcept {
    // With no first place left, SetPlace writes both positions.
    currentError.ClearPlaces();
    TryErrorStep([&] { currentError.SetPlace(place); });
}

}  // namespace engine
