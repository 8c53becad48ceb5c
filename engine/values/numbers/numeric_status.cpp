#include "engine/values/numbers/numeric_status.h"

#include <iterator>

namespace engine {
namespace {

using enum EngineError;

/// By NumericCode.
constexpr EngineError kNumericErrors[] = {
    Arithmetic,        BadDecimalNotation, Overflow,           BadDecimalPrecision, BadDecimalScale,
    DecimalOutOfRange, Internal,           NegativeSquareRoot, Underflow,           DecimalInexact,
    Arithmetic,        Arithmetic,         TooManyDigits,      DivisionByZero,
};

}  // namespace

EngineError ErrorFromNumericCode(NumericCode code) noexcept {
    const auto index = static_cast<std::size_t>(code);
    return index < std::size(kNumericErrors) ? kNumericErrors[index] : Arithmetic;
}

void RaiseNumericError() {
    RaiseRuntimeError(ErrorFromNumericCode(NumericModuleCode));
}

}  // namespace engine
