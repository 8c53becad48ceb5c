#include "engine/values/operators/arithmetic.h"

#include <cmath>

#include "engine/values/conversion/calendar_conversions.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/conversion/number_values.h"
#include "engine/values/operators/exact_arithmetic.h"
#include "engine/values/record/value_ops.h"

// The system run time's pow. The compiler's library has its own under that name, which is accurate only
// with the x87 unit in extended precision, and Windows starts new threads in double precision.
extern "C" double (*const SystemPow)(double base, double exponent) asm("__imp__pow");

namespace engine {
namespace {

/// DIV or MOD, for each of the four types that an operand can become.
struct WholeDivision {
    DecimalPrimitive decimal;
    CurrencyPrimitive currency;
    double (*real)(double, double);
    std::int32_t (*integer)(std::int32_t, std::int32_t);
};

constexpr WholeDivision kIntDivide{DecimalIntDivide, CurrencyIntDivide,
                                   [](double a, double b) { return std::trunc(a / b); },
                                   [](std::int32_t a, std::int32_t b) { return IntDivideInt32(a, b); }};
constexpr WholeDivision kModulo{DecimalModulo, CurrencyModulo,
                                [](double a, double b) { return std::fmod(a, b); },
                                [](std::int32_t a, std::int32_t b) { return ModuloInt32(a, b); }};

void ApplyWholeDivision(const WholeDivision& division, ValueRecord& left, ValueRecord& right) {
    ConvertValueToNumberInPlace(left);
    ConvertValueToNumberInPlace(right);
    const auto eitherIs = [&](TypeCode code) { return left.Is(code) || right.Is(code); };
    if (eitherIs(TypeCode::Decimal)) {
        ApplyAsDecimal(division.decimal, left, right);
    } else if (eitherIs(TypeCode::Currency)) {
        ApplyAsCurrency(division.currency, left, right);
    } else if (eitherIs(TypeCode::Real8)) {
        left.SetReal8(division.real(ValueAsReal8(left), ValueAsReal8(right)));
    } else {
        left.SetInt32(division.integer(left.int32, right.int32));
    }
}

}  // namespace

void detail::IntDivideInGeneral(ValueRecord& left, ValueRecord& right) {
    ApplyWholeDivision(kIntDivide, left, right);
}

void detail::ModuloInGeneral(ValueRecord& left, ValueRecord& right) {
    ApplyWholeDivision(kModulo, left, right);
}

void AddValues(ValueRecord& target, const ValueRecord& left, ValueRecord& right) {
    CopyValue(target, left);
    ApplyArithmetic<ArithmeticOperator::Add>(target, right);
}

void ApplyPower(ValueRecord& left, ValueRecord& right) {
    if (right.type.IsIndirect()) HoldValue(left);  // Converting the exponent may run macro code.
    const double exponent = ValueAsReal8(right);
    const double power = SystemPow(ValueAsReal8(left), exponent);
    ReleaseValueIfOwned(left);
    left.SetReal8(power);
}

void ApplyUnaryPlus(ValueRecord& value) {
    ResolveValueIfFlagged(value, kIndirectMask);
    if (!value.Is(TypeCode::Interval)) ConvertValueToNumberInPlace(value);
}

void ApplyNegate(ValueRecord& value) {
    ApplyUnaryPlus(value);
    switch (value.Code()) {
        case TypeCode::Int32: return CombineInt32<ArithmeticOperator::Subtract>(value, 0, value.int32);
        case TypeCode::Real8: return value.SetReal8(-value.real8);
        case TypeCode::Currency: {
            CurrencyValue negated;
            RaiseIfFailed(CurrencySubtract(negated, 0, value.currency));
            return value.SetCurrency(negated);
        }
        case TypeCode::Decimal: {
            DecimalValue negated;
            NegateDecimal(negated, *value.Decimal());
            return ReplaceWithDecimal(value, negated);
        }
        default: return NegateInterval(value);
    }
}

}  // namespace engine
