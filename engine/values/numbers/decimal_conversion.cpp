// Precision and scale, and the conversions between decimals and the other numbers.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "engine/values/numbers/decimal.h"
#include "engine/values/numbers/magnitude.h"
#include "engine/values/numbers/wide_decimal.h"

namespace engine {
namespace {

constexpr int kBase = DecimalValue::kBase;
// One currency unit is 100^-2, so the four decimal places fill exactly two base-100 digits.
constexpr int kCurrencyUnitPlace = -kCurrencyPlaces / 2;
// A double preserves any decimal of 15 significant digits, so 0.1 comes out as 0.1 without the
// binary noise behind it.
constexpr int kRealPrecision = 15;
constexpr int kRealDigitBytes = 9;

/// The decimal count * 100^place.
void StoreScaledInteger(DecimalValue& out, std::int64_t count, int place) {
    // A 64-bit magnitude has at most 19 decimal digits, which fit ten base-100 digits.
    constexpr int kInt64DigitBytes = 10;
    WideDecimal number;
    number.negative = count < 0;
    number.count = kInt64DigitBytes;
    number.exponent = place + kInt64DigitBytes - 1;
    std::fill_n(number.digits.begin(), kInt64DigitBytes, 0);
    // Digits are filled in from the last place upwards. 12.5 arrives as 125000 at place -2 and
    // yields 0, 50 and 12 at places -2, -1 and 0; the zeros in front must go, since a record never
    // starts with one.
    int index = kInt64DigitBytes;
    for (std::uint64_t rest = MagnitudeOf(count); rest != 0; rest /= kBase)
        number.digits[--index] = rest % kBase;
    number.Trim();
    number.Store(out);
}

/// The record as a count of 100^place.
template <typename Integer>
NumericStatus LoadScaledInteger(const DecimalValue& record, Integer& out, int place, bool round) {
    const WideDecimal number = WideDecimal::Of(record);
    std::uint64_t magnitude = 0;
    bool fits = true;
    // Stops at the first overflow, so a huge exponent costs no further steps. A number wholly
    // below the place skips the loop and can still round up to 1.
    for (int at = number.exponent; fits && at >= place; --at) {
        fits = MultiplyAdd(magnitude, kBase, number.DigitAt(at));
    }
    // The first dropped digit is enough: it is 50 or more exactly when the dropped part is at
    // least half. 2.50 gives 3 and 2.49 gives 2.
    const bool roundUp = round && number.DigitAt(place - 1) >= kBase / 2;
    if (!fits || !MultiplyAdd(magnitude, 1, roundUp)) return FailWith(NumericCode::Overflow);
    return StoreSigned(out, number.negative, magnitude);
}

/// The digits of a real, to more places than can influence its rounding to 15.
WideDecimal ExpandReal(double value) {
    char text[kMaxDecimalPrecision + sizeof ".e-308"];
    char* const end = std::to_chars(text, std::end(text), std::fabs(value), std::chars_format::scientific,
                                    kMaxDecimalPrecision - 1)
                          .ptr;
    // d.ddde+xx: the first digit moves onto the point, which makes the digits contiguous.
    text[1] = text[0];
    const std::string_view digits(text + 1, kMaxDecimalPrecision);
    // Steps over the 'e' behind the digits.
    const char* const sign = digits.data() + digits.size() + 1;
    int exponent = 0;
    // from_chars accepts a minus sign but no plus sign. The point stands one digit further right
    // than the exponent says: 12.5 is 1.25e+01, with two digits before the point.
    std::from_chars(*sign == '+' ? sign + 1 : sign, end, exponent);
    return WideDecimal::OfDecimalDigits(value < 0, digits, exponent + 1);
}

}  // namespace

NumericStatus ApplyPrecisionScale(DecimalValue& record, int precision, int scale) {
    if (precision == 0 && scale == 0) return NumericStatus::Done;
    WideDecimal number = WideDecimal::Of(record);
    if (!number.IsZero()) {
        if (precision > kMaxDecimalPrecision) return FailWith(NumericCode::BadPrecision);
        if (scale < kMinDecimalScale) return FailWith(NumericCode::BadScale);
        // The count of significant digits that survive: 123.456 at scale 2 keeps 3 + 2 = 5, which
        // a precision of 4 refuses.
        const int kept = scale + number.PointPosition();
        if (kept > precision) return FailWith(NumericCode::OutOfPrecision);
        // The first digit lies at least two places below the last one kept, so the number is under
        // a tenth of that place and rounds to zero. At exactly 0 it may still round up.
        if (kept < 0) {
            number.count = 0;
            number.Trim();
        } else if (number.RoundTo(kept) && !number.IsZero() && scale + number.PointPosition() > precision) {
            // Rounding can carry into a new digit: 99.95 at precision 3 and scale 1 passes the
            // first check but becomes 100.0, which needs four digits.
            return FailWith(NumericCode::OutOfPrecision);
        }
    }
    // Stored only after the checks, so a failure leaves the record as it was.
    number.Store(record);
    return NumericStatus::Done;
}

NumericStatus Int32ToDecimal(DecimalValue& out, std::int32_t value, int precision, int scale) {
    StoreScaledInteger(out, value, 0);
    return FitConvertedDecimal(NumericStatus::Done, out, precision, scale);
}

NumericStatus Real8ToDecimal(DecimalValue& out, double value, int precision, int scale) {
    // ExpandReal relies on the digit layout, which to_chars does not write for an infinity or NaN.
    if (!std::isfinite(value)) return FailWith(NumericCode::Overflow);
    WideDecimal number = ExpandReal(value);
    number.RoundTo(kRealPrecision);
    return FitConvertedDecimal(number.Finish(out), out, precision, scale);
}

NumericStatus CurrencyToDecimal(DecimalValue& out, CurrencyValue amount, int precision, int scale) {
    StoreScaledInteger(out, amount, kCurrencyUnitPlace);
    return ApplyPrecisionScale(out, precision, scale);
}

NumericStatus DecimalToInt32(const DecimalValue& record, std::int32_t& out, bool round) {
    return LoadScaledInteger(record, out, 0, round);
}

NumericStatus DecimalToCurrency(const DecimalValue& record, CurrencyValue& out) {
    return LoadScaledInteger(record, out, kCurrencyUnitPlace, true);
}

double DecimalToReal8(const DecimalValue& record) {
    WideDecimal number = WideDecimal::Of(record);
    if (number.IsZero()) return 0;
    // Cut before LastPlace is asked, because the last place moves with the count.
    number.count = std::min(number.count, kRealDigitBytes);
    char text[2 * kRealDigitBytes];
    // Places count powers of 100, hence the doubling: 12.5 is 1250 with last place -1, so 1250 *
    // 10^-2.
    const double magnitude = DecimalDigitsToReal(number.Spell(text), 2 * number.LastPlace());
    return number.negative ? -magnitude : magnitude;
}

}  // namespace engine
