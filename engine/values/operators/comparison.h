// The order of two values: -1, 0 or 1. Numbers compare by value, reals with a tolerance, strings by the
// comparison mode in force, and nil or a boolean with the truth of the other side. Values of unlike
// families compare as numbers, unless strict comparison makes that an error.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/values/operators/arithmetic.h"
#include "engine/values/operators/operator_tables.h"

namespace engine {

template <class Ordered>
constexpr std::int32_t OrderOf(const Ordered& a, const Ordered& b) {
    return (a > b) - (a < b);
}

namespace detail {

/// Whether two different numbers count as equal: both are next to zero, or they share sign and exponent,
/// their upper mantissas are at most one apart and their lowest 16 bits are close, modulo 2^16.
inline bool AreRealsNear(double x, double y) {
    constexpr int kMantissaBits = 52;
    constexpr std::uint32_t kExponentMask = 0x7FF;
    constexpr int kLowBits = 16;
    constexpr std::uint16_t kTolerance = 64;

    const auto a = std::bit_cast<std::uint64_t>(x);
    const auto b = std::bit_cast<std::uint64_t>(y);
    const auto headA = static_cast<std::uint32_t>(a >> kMantissaBits);
    const auto headB = static_cast<std::uint32_t>(b >> kMantissaBits);
    if (((headA | headB) & kExponentMask) == 0) return true;
    if (headA != headB || (a >> kLowBits) - (b >> kLowBits) + 1 > 2) return false;
    const int distance = std::abs(static_cast<std::uint16_t>(a) - static_cast<std::uint16_t>(b));
    return distance < kTolerance || distance >= (1 << kLowBits) - kTolerance;
}

}  // namespace detail

/// Reals a few units in the last place apart are equal. NaN equals NaN and lies below every number.
inline std::int32_t CompareRealsApprox(double x, double y) {
    if (std::isunordered(x, y)) [[unlikely]]
        return std::isnan(y) - std::isnan(x);
    if (x == y || detail::AreRealsNear(x, y)) return 0;
    return x > y ? 1 : -1;
}

/// The fast path: orders two operands that are each an integer(4) or a real(8), and only reads them.
[[gnu::always_inline]] inline bool TryPlainCompare(const ValueRecord& left, const ValueRecord& right,
                                                   std::int32_t& order) {
    if (AreBothInt32(left, right)) [[likely]] {
        order = OrderOf(left.int32, right.int32);
        return true;
    }
    if (AreBothReal8(left, right)) {
        order = CompareRealsApprox(left.real8, right.real8);
        return true;
    }
    double a, b;
    if (!TryReadReal8(left, a) || !TryReadReal8(right, b)) return false;
    order = CompareRealsApprox(a, b);
    return true;
}

/// The comparison operators. An indirect operand may be resolved in place; any other is only read.
[[gnu::always_inline]] inline std::int32_t CompareOperands(ValueRecord& left, ValueRecord& right) {
    std::int32_t order;
    return TryPlainCompare(left, right, order) ? order : DispatchCompare(left, right);
}

// The same, but an operand that is const here is resolved in a copy.
std::int32_t CompareResolvedCopies(const ValueRecord& left, const ValueRecord& right);
std::int32_t CompareResolvedLeftCopy(const ValueRecord& left, ValueRecord& right);
std::int32_t CompareResolvedRightCopy(ValueRecord& left, const ValueRecord& right);

/// Compares a temporary with a stored value.
inline std::int32_t CompareValues(ValueRecord& left, const ValueRecord& right) {
    std::int32_t order;
    return TryPlainCompare(left, right, order) ? order : CompareResolvedRightCopy(left, right);
}

}  // namespace engine
