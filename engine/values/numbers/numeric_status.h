// How the currency and decimal routines report. They never raise: each answers a status and, unless
// that is Done, leaves the reason in NumericModuleCode. A warning's result is usable; only a failure
// becomes an engine error, and the caller decides when (RaiseIfFailed).
#pragma once

#include <cstdint>

#include "engine/values/errors/raise.h"

namespace engine {

enum class NumericStatus : std::int32_t { Failed = -1, Done = 0, Warning = 1 };

enum class NumericCode : std::uint32_t {
    None = 0,
    BadNotation = 1,
    Overflow = 2,
    BadPrecision = 3,
    BadScale = 4,
    OutOfPrecision = 5,  ///< More integer digits than the precision and scale leave room for.
    BufferTooSmall = 6,
    NegativeRoot = 7,
    Underflow = 8,  ///< A warning: the result was made zero.
    Inexact = 9,    ///< A warning: digits beyond the 38th were rounded or dropped.
    Domain = 11,    ///< Outside the domain of the logarithm or the power.
    TextTooLong = 12,
    DivisionByZero = 13,
};

/// The reason of the latest failure or warning. A routine that succeeds leaves it alone.
inline NumericCode NumericModuleCode = NumericCode::None;

constexpr bool Failed(NumericStatus status) {
    return status == NumericStatus::Failed;
}

inline NumericStatus FailWith(NumericCode code) {
    NumericModuleCode = code;
    return NumericStatus::Failed;
}

inline NumericStatus WarnOf(NumericCode code) {
    NumericModuleCode = code;
    return NumericStatus::Warning;
}

EngineError ErrorFromNumericCode(NumericCode code) noexcept;

/// Raises the engine error of NumericModuleCode.
[[noreturn, gnu::cold]] void RaiseNumericError();

inline void RaiseIfFailed(NumericStatus status) {
    if (Failed(status)) RaiseNumericError();
}

}  // namespace engine
