// The operators on numbers. Each Apply function works in place on temporaries: it may convert either
// operand, and leaves the result in the left (or only) one. Any operand is taken as a number, so + never
// concatenates.
//
// What integers and reals do is defined once, by the inline functions on plain numbers below. The Apply
// functions use them without a call, and so do the handlers in the operator tables.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/values/errors/raise.h"
#include "engine/values/operators/operator_tables.h"

namespace engine {

template <ArithmeticOperator Op, class Number>
constexpr Number Combine(Number a, Number b) {
    if constexpr (Op == ArithmeticOperator::Add) return a + b;
    if constexpr (Op == ArithmeticOperator::Subtract) return a - b;
    if constexpr (Op == ArithmeticOperator::Multiply) return a * b;
    if constexpr (Op == ArithmeticOperator::Divide) return a / b;
}

/// False when the result is no 32-bit integer; a quotient never counts as one.
template <ArithmeticOperator Op>
[[gnu::always_inline]] inline bool TryCombineInt32(std::int32_t a, std::int32_t b, std::int32_t& result) {
    if constexpr (Op == ArithmeticOperator::Add) return !__builtin_add_overflow(a, b, &result);
    if constexpr (Op == ArithmeticOperator::Subtract) return !__builtin_sub_overflow(a, b, &result);
    if constexpr (Op == ArithmeticOperator::Multiply) return !__builtin_mul_overflow(a, b, &result);
    return false;
}

/// Overwrites `out` with the integer result, or with the real nearest to it.
template <ArithmeticOperator Op>
[[gnu::always_inline]] inline void CombineInt32(ValueRecord& out, std::int32_t a, std::int32_t b) {
    if (std::int32_t result; TryCombineInt32<Op>(a, b, result)) [[likely]] {
        out.SetInt32(result);
    } else {
        out.SetReal8(Combine<Op, double>(a, b));
    }
}

/// Raises for the divisors on which the processor would trap.
[[gnu::always_inline]] inline void CheckInt32Division(std::int32_t a, std::int32_t b) {
    if (b > 0) [[likely]]
        return;
    if (b == 0) RaiseRuntimeError(EngineError::DivisionByZero);
    if (b == -1 && a == std::numeric_limits<std::int32_t>::min()) RaiseRuntimeError(EngineError::Overflow);
}

[[gnu::always_inline]] inline std::int32_t IntDivideInt32(std::int32_t a, std::int32_t b) {
    CheckInt32Division(a, b);
    return a / b;
}

[[gnu::always_inline]] inline std::int32_t ModuloInt32(std::int32_t a, std::int32_t b) {
    CheckInt32Division(a, b);
    return a % b;
}

[[gnu::always_inline]] inline bool AreBothInt32(const ValueRecord& left, const ValueRecord& right) {
    return PairIndex(left.type, right.type) == PairIndex(kInt32Type, kInt32Type);
}

[[gnu::always_inline]] inline bool AreBothReal8(const ValueRecord& left, const ValueRecord& right) {
    return PairIndex(left.type, right.type) == PairIndex(kReal8Type, kReal8Type);
}

/// Reads an integer(4) or a real(8) as a real. False for any other type.
[[gnu::always_inline]] inline bool TryReadReal8(const ValueRecord& value, double& real) {
    if (value.Is(TypeCode::Real8)) {
        real = value.real8;
        return true;
    }
    if (!value.Is(TypeCode::Int32)) return false;
    real = value.int32;
    return true;
}

/// The fast path: when each operand is an integer(4) or a real(8), overwrites `out` with the result. It
/// only reads the operands, so they may be variables or constants, and `out` may be one of them.
template <ArithmeticOperator Op>
[[gnu::always_inline]] inline bool TryPlainArithmetic(ValueRecord& out, const ValueRecord& left,
                                                      const ValueRecord& right) {
    if (AreBothInt32(left, right)) [[likely]] {
        CombineInt32<Op>(out, left.int32, right.int32);
        return true;
    }
    if (AreBothReal8(left, right)) {
        out.SetReal8(Combine<Op>(left.real8, right.real8));
        return true;
    }
    double a, b;
    if (!TryReadReal8(left, a) || !TryReadReal8(right, b)) return false;
    out.SetReal8(Combine<Op>(a, b));
    return true;
}

/// +, -, * or /. A real divided by zero is an infinity or NaN, not an error.
template <ArithmeticOperator Op>
[[gnu::always_inline]] inline void ApplyArithmetic(ValueRecord& left, ValueRecord& right) {
    if (!TryPlainArithmetic<Op>(left, left, right)) DispatchArithmetic<Op>(left, right);
}

/// Overwrites a target that owns nothing with left + right, leaving the left operand as it is.
void AddValues(ValueRecord& target, const ValueRecord& left, ValueRecord& right);

namespace detail {
void IntDivideInGeneral(ValueRecord& left, ValueRecord& right);
void ModuloInGeneral(ValueRecord& left, ValueRecord& right);
}  // namespace detail

/// DIV: the quotient truncated toward zero, in the wider of the operands' number types.
inline void ApplyIntDivide(ValueRecord& left, ValueRecord& right) {
    if (!AreBothInt32(left, right)) return detail::IntDivideInGeneral(left, right);
    left.SetInt32(IntDivideInt32(left.int32, right.int32));
}

/// MOD: the remainder of DIV, with the sign of the dividend.
inline void ApplyModulo(ValueRecord& left, ValueRecord& right) {
    if (!AreBothInt32(left, right)) return detail::ModuloInGeneral(left, right);
    left.SetInt32(ModuloInt32(left.int32, right.int32));
}

/// Always a real(8).
void ApplyPower(ValueRecord& left, ValueRecord& right);

/// An interval stays an interval under both signs; anything else becomes a number.
void ApplyUnaryPlus(ValueRecord& value);
void ApplyNegate(ValueRecord& value);

}  // namespace engine
