// Signed 64-bit numbers taken apart into sign and magnitude. Working on magnitudes makes rounding half
// away from zero a plain rounding up, and needs no special case for the most negative number.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/values/numbers/numeric_status.h"

namespace engine {

constexpr std::uint64_t MagnitudeOf(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

/// Puts sign and magnitude together again; an overflow when Integer cannot hold the number.
template <typename Integer>
NumericStatus StoreSigned(Integer& out, bool negative, std::uint64_t magnitude) {
    const std::uint64_t limit =
        MagnitudeOf(negative ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max());
    if (magnitude > limit) return FailWith(NumericCode::Overflow);
    out = static_cast<Integer>(negative ? 0 - magnitude : magnitude);
    return NumericStatus::Done;
}

/// value = value * factor + addend. False when that leaves 64 bits.
inline bool MultiplyAdd(std::uint64_t& value, std::uint64_t factor, std::uint64_t addend) {
    return !__builtin_mul_overflow(value, factor, &value) && !__builtin_add_overflow(value, addend, &value);
}

}  // namespace engine
