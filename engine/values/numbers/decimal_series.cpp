// The logarithm and the power of decimals, by series over the basic operations. Their last two or three
// digits carry the rounding errors of the steps.

#include "engine/values/numbers/decimal.h"
#include "engine/values/numbers/wide_decimal.h"

namespace engine {
namespace {

constexpr const wchar_t* kLnTen = L"2.3025850929940456840179914546843642038";

struct KnownLogarithm {
    std::uint8_t hundredths;
    const wchar_t* logarithm;
};

constexpr KnownLogarithm kKnownLogarithms[] = {
    {20, L"-1.6094379124341003746007593332261876377"},  {30, L"-1.2039728043259359926227462177618385018"},
    {40, L"-0.91629073187415506518352721176801107144"}, {50, L"-0.69314718055994530941723212145817656807"},
    {60, L"-0.51082562376599068320551409630366193487"}, {70, L"-0.35667494393873237891263871124118447796"},
    {80, L"-0.22314355131420975576629509030983450337"}, {90, L"-0.10536051565782630122750098083931279830"},
};

/// A term more than this many base-100 places below the sum no longer changes it.
constexpr int kSeriesDepth = 19;

DecimalValue Constant(const wchar_t* text) {
    DecimalValue record;
    TextToDecimal(record, text);
    return record;
}

/// Multiplies a positive number by the power of ten that brings it into [0.1, 1).
DecimalValue Mantissa(const WideDecimal& number) {
    char buffer[2 * DecimalValue::kMaxDigitBytes];
    std::string_view digits = number.Spell(buffer);
    if (digits.front() == '0') digits.remove_prefix(1);
    DecimalValue mantissa;
    WideDecimal::OfDecimalDigits(false, digits, 0).Store(mantissa);
    return mantissa;
}

/// -ln(1 - y) = y + y^2 / 2 + y^3 / 3 + ..., for a small y.
DecimalValue LogarithmSeries(const DecimalValue& y) {
    DecimalValue sum = y;
    DecimalValue power = y;
    for (int k = 2;; ++k) {
        DecimalValue term;
        DecimalMultiply(power, power, y);
        DecimalDivideBySmall(term, power, k);
        if (term.IsZero() || sum.exponent - term.exponent > kSeriesDepth) return sum;
        DecimalAdd(sum, sum, term);
    }
}

/// e^y = 1 + y + y^2 / 2! + ..., for y >= 0.
NumericStatus ExponentialSeries(DecimalValue& sum, const DecimalValue& y) {
    sum = kDecimalOne;
    DecimalValue term = kDecimalOne;
    for (int k = 1;; ++k) {
        const DecimalValue previous = sum;
        DecimalDivideBySmall(term, term, k);
        if (Failed(DecimalMultiply(term, term, y)) || Failed(DecimalAdd(sum, sum, term))) {
            return NumericStatus::Failed;
        }
        if (CompareDecimals(sum, previous) == 0) return WarnOf(NumericCode::Inexact);
    }
}

/// base^|exponent| for a whole exponent, by repeated multiplication. Taking the exponent digit by digit
/// (x^(100q + r) is (x^q)^100 * x^r) bounds the number of steps however large it is.
NumericStatus WholePower(DecimalValue& power, const DecimalValue& base, const WideDecimal& exponent) {
    NumericStatus status = NumericStatus::Done;
    const auto multiplyBy = [&](const DecimalValue& factor, int times) {
        for (; times > 0 && !Failed(status); --times) {
            const NumericStatus step = DecimalMultiply(power, power, factor);
            if (step != NumericStatus::Done) status = step;
        }
    };
    power = kDecimalOne;
    for (int place = exponent.exponent; place >= 0; --place) {
        multiplyBy(DecimalValue(power), DecimalValue::kBase - 1);
        multiplyBy(base, exponent.DigitAt(place));
    }
    return status;
}

/// The reciprocal of a power that was computed with the given outcome. What overflowed there underflows
/// here, and the other way round.
NumericStatus InvertPower(DecimalValue& power, NumericStatus outcome) {
    if (Failed(outcome)) {
        power = kDecimalZero;
        return WarnOf(NumericCode::Underflow);
    }
    if (power.IsZero()) return FailWith(NumericCode::Overflow);
    const NumericStatus status = DecimalDivide(power, kDecimalOne, power);
    return status == NumericStatus::Done ? outcome : status;
}

}  // namespace

// ln a = m ln 10 + ln c1 + ln c2 + ... + ln x, where a = 10^m * c1 * c2 * ... * x and x is just below 1.
NumericStatus DecimalLn(DecimalValue& out, const DecimalValue& a) {
    if (a.IsNegative() || a.IsZero()) return FailWith(NumericCode::Domain);
    if (CompareDecimals(a, kDecimalOne) == 0) {
        out = kDecimalZero;
        return NumericStatus::Done;
    }

    const WideDecimal number = WideDecimal::Of(a);
    DecimalValue x = Mantissa(number);
    DecimalValue removed;
    Int32ToDecimal(removed, number.PointPosition());
    DecimalMultiply(removed, removed, Constant(kLnTen));
    for (const auto& [hundredths, logarithm] : kKnownLogarithms) {
        const DecimalValue factor{-1, 1, {hundredths}};
        if (CompareDecimals(x, factor) >= 0) continue;
        DecimalDivide(x, x, factor);
        DecimalAdd(removed, removed, Constant(logarithm));
    }

    DecimalValue y;
    DecimalSubtract(y, kDecimalOne, x);
    DecimalSubtract(out, removed, LogarithmSeries(y));
    return WarnOf(NumericCode::Inexact);
}

NumericStatus DecimalPower(DecimalValue& out, const DecimalValue& a, const DecimalValue& b) {
    const WideDecimal exponent = WideDecimal::Of(b);
    const bool isWhole = exponent.LastPlace() >= 0;
    if (a.IsZero()) {
        if (exponent.negative) return FailWith(NumericCode::Domain);
        out = exponent.IsZero() ? kDecimalOne : kDecimalZero;
        return NumericStatus::Done;
    }
    if (a.IsNegative() && !isWhole) return FailWith(NumericCode::Domain);

    DecimalValue power;
    NumericStatus status;
    bool invert = exponent.negative;
    if (isWhole) {
        status = WholePower(power, a, exponent);
    } else {
        // The series of a negative argument alternates and would cancel its own digits.
        DecimalValue y;
        DecimalLn(y, a);
        DecimalMultiply(y, y, b);
        invert = y.IsNegative();
        AbsDecimal(y, y);
        status = ExponentialSeries(power, y);
    }
    if (invert) status = InvertPower(power, status);
    if (!Failed(status)) CopyDecimal(out, power);
    return status;
}

}  // namespace engine
