/*
 * Arithmetic, conversions and text for fixed-point amounts, done in 64-bit integers without a
 * wider type. Multiplication, division and modulo take the magnitudes of their operands, compute
 * unsigned, and let StoreSigned put the sign back as the last step. Logarithm and power go through
 * decimals instead and are rounded on the way back. No state is kept between calls.
 */
#include "engine/values/numbers/currency.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "engine/values/errors/raise.h"
#include "engine/values/numbers/decimal.h"
#include "engine/values/numbers/magnitude.h"

namespace engine {
namespace {

constexpr std::uint64_t kScale = kCurrencyScale;
// The largest whole part, 922337203685477, has 15 digits. Leading zeros count toward the limit
// too.
constexpr int kMaxWholeDigits = 15;

bool SignsDiffer(CurrencyValue a, CurrencyValue b) {
    return (a < 0) != (b < 0);
}

// Adding half before dividing rounds a magnitude half away from zero: 15000 gives 2, 14999 gives
// 1.
std::uint64_t RoundToWhole(std::uint64_t units) {
    return (units + kScale / 2) / kScale;
}

/// numerator / denominator in currency units, rounded, for a numerator below the denominator. The
/// product with the scale can need 77 bits, so it is built bit by bit and reduced on the way.
std::uint64_t FractionInUnits(std::uint64_t numerator, std::uint64_t denominator) {
    // After each bit, units * denominator + remainder equals the numerator times the bits of
    // kScale read so far, and remainder < denominator. Magnitudes end at 2^63, so adding two
    // values below the denominator cannot wrap.
    std::uint64_t units = 0;
    std::uint64_t remainder = 0;
    const auto accumulate = [&](std::uint64_t addend) {
        remainder += addend;
        if (remainder < denominator) return;
        remainder -= denominator;
        ++units;
    };
    for (std::uint64_t bit = std::bit_floor(kScale); bit != 0; bit >>= 1) {
        units *= 2;
        accumulate(remainder);
        if (kScale & bit) accumulate(numerator);
    }
    // For 2 / 3 the loop ends at 6666 with remainder 2, and 4 >= 3 makes it 6667. Rounding can
    // reach a full 10000, which StoreAmount carries into the whole part.
    return units + (2 * remainder >= denominator);
}

/// Stores whole + units / 10000 with its sign.
NumericStatus StoreAmount(CurrencyValue& out, bool negative, std::uint64_t whole, std::uint64_t units) {
    if (!MultiplyAdd(whole, kScale, units)) return FailWith(NumericCode::Overflow);
    return StoreSigned(out, negative, whole);
}

DecimalValue AsDecimal(CurrencyValue amount) {
    DecimalValue record;
    CurrencyToDecimal(record, amount);  // Cannot fail without a precision.
    return record;
}

}  // namespace

NumericStatus CurrencyAdd(CurrencyValue& out, CurrencyValue a, CurrencyValue b) {
    CurrencyValue sum;
    if (__builtin_add_overflow(a, b, &sum)) return FailWith(NumericCode::Overflow);
    out = sum;
    return NumericStatus::Done;
}

NumericStatus CurrencySubtract(CurrencyValue& out, CurrencyValue a, CurrencyValue b) {
    CurrencyValue difference;
    if (__builtin_sub_overflow(a, b, &difference)) return FailWith(NumericCode::Overflow);
    out = difference;
    return NumericStatus::Done;
}

NumericStatus CurrencyMultiply(CurrencyValue& out, CurrencyValue a, CurrencyValue b) {
    const std::uint64_t x = MagnitudeOf(a);
    const std::uint64_t y = MagnitudeOf(b);
    const std::uint64_t yFraction = y % kScale;
    // Splitting both operands at the point keeps every partial product within 64 bits, and only
    // the last one has anything to round. For 1.5 * 2.25 this is 1 * 2500 + 1250 = 3750, and 15000
    // * 2 + 3750 = 33750, or 3.375.
    const std::uint64_t byFraction = x / kScale * yFraction + RoundToWhole(x % kScale * yFraction);
    std::uint64_t product = x;
    if (!MultiplyAdd(product, y / kScale, byFraction)) return FailWith(NumericCode::Overflow);
    return StoreSigned(out, SignsDiffer(a, b), product);
}

NumericStatus CurrencyDivide(CurrencyValue& out, CurrencyValue a, CurrencyValue b) {
    if (b == 0) return FailWith(NumericCode::DivisionByZero);
    const std::uint64_t x = MagnitudeOf(a);
    const std::uint64_t y = MagnitudeOf(b);
    // The scale cancels out, so x / y is already the whole part: 7 / 2 is 70000 / 20000, which
    // leaves 3 and the fraction 10000 / 20000, or 5000 units.
    return StoreAmount(out, SignsDiffer(a, b), x / y, FractionInUnits(x % y, y));
}

NumericStatus CurrencyIntDivide(CurrencyValue& out, CurrencyValue a, CurrencyValue b) {
    if (b == 0) return FailWith(NumericCode::DivisionByZero);
    return StoreAmount(out, SignsDiffer(a, b), MagnitudeOf(a) / MagnitudeOf(b), 0);
}

NumericStatus CurrencyModulo(CurrencyValue& out, CurrencyValue a, CurrencyValue b) {
    if (b == 0) return FailWith(NumericCode::DivisionByZero);
    // Both operands have the same scale, so the remainder is already in units: -7.5 by 2 gives
    // 75000 % 20000 = 15000, stored as -1.5.
    return StoreSigned(out, a < 0, MagnitudeOf(a) % MagnitudeOf(b));
}

NumericStatus CurrencyLn(CurrencyValue& out, CurrencyValue a) {
    DecimalValue logarithm;
    if (Failed(DecimalLn(logarithm, AsDecimal(a)))) return NumericStatus::Failed;
    return DecimalToCurrency(logarithm, out);
}

NumericStatus CurrencyPower(CurrencyValue& out, CurrencyValue a, CurrencyValue b) {
    DecimalValue power;
    if (Failed(DecimalPower(power, AsDecimal(a), AsDecimal(b)))) return NumericStatus::Failed;
    return DecimalToCurrency(power, out);
}

NumericStatus Real8ToCurrency(CurrencyValue& out, double value) {
    // 2^63 is exact as a double while the largest amount is not, hence the strict upper
    // comparison. It must come before the cast, which is undefined for a value out of range.
    constexpr double kLimit = 0x1p63;
    const double units = value * kCurrencyScale + (value >= 0 ? 0.5 : -0.5);
    if (!(units >= -kLimit && units < kLimit)) return FailWith(NumericCode::Overflow);  // NaN too.
    out = static_cast<CurrencyValue>(units);
    return NumericStatus::Done;
}

std::int32_t CurrencyToInt32(CurrencyValue amount) {
    std::int32_t whole = 0;
    if (Failed(StoreSigned(whole, amount < 0, RoundToWhole(MagnitudeOf(amount))))) {
        RaiseRuntimeError(amount > 0 ? EngineError::Overflow : EngineError::Underflow);
    }
    return whole;
}

int CurrencyToText(wchar_t* out, CurrencyValue amount) {
    wchar_t text[kCurrencyTextSize];
    wchar_t* const end = std::end(text);
    wchar_t* first = end;
    std::uint64_t rest = MagnitudeOf(amount);
    for (int place = 0; place < kCurrencyPlaces; ++place, rest /= 10) {
        // The text grows backwards from the end. Zeros are skipped until a digit has been stored,
        // so 12.5000 keeps only the 5, and a whole amount gets no point.
        if (rest % 10 != 0 || first != end) *--first = static_cast<wchar_t>(L'0' + rest % 10);
    }
    if (first != end) *--first = L'.';
    // Runs at least once, so that 0.05 keeps its leading 0 and zero reads "0".
    do {
        *--first = static_cast<wchar_t>(L'0' + rest % 10);
    } while (rest /= 10);
    if (amount < 0) *--first = L'-';
    *std::copy(first, end, out) = L'\0';
    return end - first;
}

NumericStatus ParseCurrencyText(CurrencyValue& out, const wchar_t* text) {
    const bool negative = *text == L'-';
    if (negative || *text == L'+') ++text;

    std::uint64_t whole = 0;
    std::uint64_t units = 0;
    std::uint64_t placeValue = kScale;
    int wholeDigits = 0;
    bool inFraction = false;
    for (; *text != L'\0'; ++text) {
        if (*text == L'.') {
            inFraction = true;
            continue;
        }
        // A character below L'0' wraps to a large unsigned value, so one comparison rejects both
        // sides.
        const unsigned digit = *text - L'0';
        if (digit > 9) return FailWith(NumericCode::BadNotation);
        if (!inFraction) {
            if (++wholeDigits > kMaxWholeDigits) return FailWith(NumericCode::Overflow);
            whole = whole * 10 + digit;
        } else if (placeValue > 1) {
            placeValue /= 10;
            units += digit * placeValue;
        } else {
            // The fifth decimal alone decides the rounding: 0.99995 becomes 9999 + 1 units, which
            // StoreAmount turns into 1.
            units += digit >= 5;
            break;
        }
    }
    return StoreAmount(out, negative, whole, units);
}

}  // namespace engine
