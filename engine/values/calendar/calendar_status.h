// Calendar routines do not raise. One that fails zeroes its output, leaves the reason in
// `dateTimeModuleCode` and answers false; its caller passes that on with RaiseDateTimeError.
#pragma once

#include <cstdint>

#include "engine/values/errors/raise.h"

namespace engine {

/// Why a calendar routine failed; raised as engine error 200 + code.
enum class DateTimeModuleCode : std::int32_t {
    InvalidDate = 0,
    InvalidTime = 1,
    InvalidDateTime = 2,
    InvalidInterval = 3,
    BadDateText = 4,
    BadTimeText = 5,
    BadDateTimeText = 6,
    BadIntervalText = 7,
    DateOutOfRange = 8,
    TimeOutOfRange = 9,
    DateTimeOutOfRange = 10,
    IntervalOutOfRange = 11,
};

/// The reason for the latest failure. Success does not clear it.
inline constinit DateTimeModuleCode dateTimeModuleCode = DateTimeModuleCode::InvalidDate;

/// How every calendar routine fails: `return FailCalendar(out, code);`.
template <typename Payload>
bool FailCalendar(Payload& out, DateTimeModuleCode code) {
    out = {};
    dateTimeModuleCode = code;
    return false;
}

/// Raises the engine error of `dateTimeModuleCode`.
[[noreturn, gnu::cold]] inline void RaiseDateTimeError() {
    RaiseFromRow(EngineError::InvalidDate, static_cast<int>(dateTimeModuleCode));
}

/// Passes on the failure of a calendar routine as its engine error.
inline void RaiseIfCalendarFailed(bool succeeded) {
    if (!succeeded) RaiseDateTimeError();
}

}  // namespace engine
