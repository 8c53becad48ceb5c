// From a real to the engine's integer, as every conversion and the number scanner do it.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/values/errors/raise.h"

namespace engine {

inline constexpr double kLowestInt32 = std::numeric_limits<std::int32_t>::min();
inline constexpr double kHighestInt32 = std::numeric_limits<std::int32_t>::max();

/// Half away from zero; what does not fit, NaN included, is an overflow.
inline std::int32_t RoundRealToInt32(double real) {
    // Written so that NaN fails the test.
    if (!(real > kLowestInt32 - 0.5 && real < kHighestInt32 + 0.5)) RaiseRuntimeError(EngineError::Overflow);
    // The fraction is exact, where adding a half could itself round up.
    const auto whole = static_cast<std::int32_t>(real);
    const double fraction = real - whole;
    return whole + (fraction >= 0.5) - (fraction <= -0.5);
}

}  // namespace engine
