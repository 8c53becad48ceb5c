#include "engine/values/numbers/wide_decimal.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace engine {
namespace {

constexpr int kMaxExponent = 62;
constexpr int kMinExponent = -64;

}  // namespace

WideDecimal WideDecimal::Of(const DecimalValue& record) {
    WideDecimal number;
    number.negative = record.IsNegative();
    number.exponent = record.exponent;
    number.count = record.Count();
    std::copy_n(record.digits, number.count, number.digits.begin());
    number.Trim();
    return number;
}

WideDecimal WideDecimal::OfDecimalDigits(bool negative, std::string_view decimalDigits, int pointPosition) {
    WideDecimal number;
    number.negative = negative;
    number.exponent = (pointPosition - 1) >> 1;
    // Digit bytes end at even decimal places, so an odd position leaves the first tens digit empty.
    bool atUnits = pointPosition & 1;
    if (atUnits) number.Append(0);
    for (const char character : decimalDigits) {
        if (atUnits) {
            number.digits[number.count - 1] += character - '0';
        } else {
            number.Append(10 * (character - '0'));
        }
        atUnits = !atUnits;
    }
    number.Trim();
    return number;
}

std::string_view WideDecimal::Spell(char* buffer) const {
    char* end = buffer;
    for (int index = 0; index < count; ++index) {
        *end++ = static_cast<char>('0' + digits[index] / 10);
        *end++ = static_cast<char>('0' + digits[index] % 10);
    }
    return {buffer, end};
}

void WideDecimal::Trim() {
    while (count > 0 && digits[count - 1] == 0) --count;
    if (count == 0) {
        negative = false;
        exponent = 0;
        return;
    }
    int zeros = 0;
    while (digits[zeros] == 0) ++zeros;
    if (zeros == 0) return;
    count -= zeros;
    exponent -= zeros;
    std::copy_n(digits.begin() + zeros, count, digits.begin());
}

bool WideDecimal::RoundTo(int kept) {
    if (IsZero()) return false;
    const int cut = kept + (digits[0] < 10);  // Counted from the tens digit of the first byte.
    int index = cut / 2;
    if (index >= count) return false;

    // The byte at the cut loses its units digit or both of its digits.
    const int step = cut % 2 != 0 ? 10 : DecimalValue::kBase;
    const int dropped = digits[index] % step;
    if (dropped == 0 && index == count - 1) return false;
    count = index + 1;
    digits[index] += (2 * dropped >= step ? step : 0) - dropped;

    for (; index > 0 && digits[index] == DecimalValue::kBase; --index) {
        digits[index] = 0;
        ++digits[index - 1];
    }
    if (digits[0] == DecimalValue::kBase) {
        digits[0] = 1;
        ++exponent;
    }
    Trim();
    return true;
}

void WideDecimal::Store(DecimalValue& out) const {
    out.exponent = static_cast<std::int8_t>(exponent);
    out.signAndCount = static_cast<std::uint8_t>(count | (negative ? DecimalValue::kNegativeBit : 0));
    std::copy_n(digits.begin(), count, out.digits);
}

NumericStatus WideDecimal::Finish(DecimalValue& out, bool truncated, int precision) {
    Trim();
    const bool rounded = RoundTo(precision);
    if (exponent > kMaxExponent) return FailWith(NumericCode::Overflow);
    if (exponent < kMinExponent) {
        out = kDecimalZero;
        return WarnOf(NumericCode::Underflow);
    }
    Store(out);
    return rounded || truncated ? WarnOf(NumericCode::Inexact) : NumericStatus::Done;
}

NumericStatus FitConvertedDecimal(NumericStatus conversion, DecimalValue& record, int precision, int scale) {
    if (Failed(conversion)) return conversion;
    if (Failed(ApplyPrecisionScale(record, precision, scale))) return FailWith(NumericCode::OutOfPrecision);
    return conversion;
}

double DecimalDigitsToReal(std::string_view decimalDigits, int exponent) {
    char text[kMaxDecimalPrecision + sizeof "e-2147483648"];
    char* end = std::copy(decimalDigits.begin(), decimalDigits.end(), text);
    *end++ = 'e';
    end = std::to_chars(end, std::end(text), exponent).ptr;
    double real = 0;
    std::from_chars(text, end, real);
    return real;
}

}  // namespace engine
