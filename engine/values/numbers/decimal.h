// A decimal is a floating-point number of up to 38 significant decimal digits, held as base-100 digits
// under a base-100 exponent: the sum of digits[i] * 100^(exponent - i). The first digit is never 0;
// trailing zero digits may be present and mean nothing; no digits at all is zero.
//
// A record that belongs to a value is only Size() bytes long. Read it through a reference, and copy it
// with CopyDecimal, never by assignment. An `out` parameter is always a whole DecimalValue, and may be
// one of the operands. Rounding is half away from zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/values/numbers/currency.h"
#include "engine/values/numbers/numeric_status.h"

namespace engine {

struct DecimalValue {
    static constexpr int kBase = 100;
    static constexpr int kMaxDigitBytes = 20;
    static constexpr std::size_t kHeaderSize = 2;
    static constexpr std::uint8_t kNegativeBit = 0x80;
    static constexpr std::uint8_t kCountMask = 0x7F;

    std::int8_t exponent;
    std::uint8_t signAndCount;
    std::uint8_t digits[kMaxDigitBytes];

    constexpr int Count() const { return signAndCount & kCountMask; }
    constexpr bool IsNegative() const { return (signAndCount & kNegativeBit) != 0; }

    /// The bytes in use, which is what is stored and serialised.
    constexpr std::size_t Size() const { return kHeaderSize + Count(); }

    /// The digit count without trailing zero digits.
    constexpr int SignificantCount() const {
        int count = Count();
        while (count > 0 && digits[count - 1] == 0) --count;
        return count;
    }

    constexpr bool IsZero() const { return SignificantCount() == 0; }
};
static_assert(sizeof(DecimalValue) == 22 && alignof(DecimalValue) == 1);

inline constexpr DecimalValue kDecimalZero{};
inline constexpr DecimalValue kDecimalOne{0, 1, {1}};

inline constexpr int kMaxDecimalPrecision = 38;
inline constexpr int kMinDecimalScale = -84;

/// Units that hold any text of DecimalToText with its terminator.
inline constexpr int kDecimalTextSize = 47;

/// The length byte and the longest sortable form.
inline constexpr std::size_t kSortableDecimalSize = 22;

inline void CopyDecimal(DecimalValue& out, const DecimalValue& source) {
    std::memmove(&out, &source, source.Size());
}

/// Rounds to `scale` decimal places (tens, hundreds, ... when negative) and requires that at most
/// precision - scale digits stand before the point. Two zeros mean that neither applies. The record
/// never grows, and is left as it was on failure.
NumericStatus ApplyPrecisionScale(DecimalValue& record, int precision, int scale);

// Conversions. Those into a decimal end with ApplyPrecisionScale.

NumericStatus Int32ToDecimal(DecimalValue& out, std::int32_t value, int precision = 0, int scale = 0);

/// Takes 15 significant digits. An infinity or NaN is an overflow.
NumericStatus Real8ToDecimal(DecimalValue& out, double value, int precision = 0, int scale = 0);

NumericStatus CurrencyToDecimal(DecimalValue& out, CurrencyValue amount, int precision = 0, int scale = 0);

/// Reads a whole text of the form [sign] digits [. digits] [e [sign] digits]. Digits beyond the 38th
/// are cut off, with a warning.
NumericStatus TextToDecimal(DecimalValue& out, const wchar_t* text, int precision = 0, int scale = 0);

/// Rounds when asked to, else truncates toward zero.
NumericStatus DecimalToInt32(const DecimalValue& record, std::int32_t& out, bool round);

/// Takes the first 18 digits. Never fails.
double DecimalToReal8(const DecimalValue& record);

NumericStatus DecimalToCurrency(const DecimalValue& record, CurrencyValue& out);

// Text forms. Each writes at most `size` units, terminator included, cutting the digits that do not
// fit, and answers the length, or -1 (BufferTooSmall) when the magnitude itself cannot be shown.

/// The plain form from 0.0001 up to 38 integer digits, else the exponent form.
int DecimalToText(const DecimalValue& record, wchar_t* out, int size);

/// 1200, 12.5, -0.05
int DecimalToPlainText(const DecimalValue& record, wchar_t* out, int size);

/// 1.5e+40, -2.25e-07
int DecimalToExponentText(const DecimalValue& record, wchar_t* out, int size);

/// The shorter of the two forms, as far as the buffer leaves a choice.
int DecimalToFittingText(const DecimalValue& record, wchar_t* out, int size);

/// Writes a length byte and then a form whose byte-wise order is the order of the numbers, into
/// kSortableDecimalSize bytes.
NumericStatus DecimalToSortableBytes(std::uint8_t* out, const DecimalValue& record, int precision, int scale);
NumericStatus DecimalFromSortableBytes(DecimalValue& out, const std::uint8_t* bytes);

// Arithmetic. A result of more than 38 digits is rounded (Inexact), one below 10^-128 becomes zero
// (Underflow), and one from 10^126 up is an overflow.

NumericStatus DecimalAdd(DecimalValue& out, const DecimalValue& a, const DecimalValue& b);
NumericStatus DecimalSubtract(DecimalValue& out, const DecimalValue& a, const DecimalValue& b);
NumericStatus DecimalMultiply(DecimalValue& out, const DecimalValue& a, const DecimalValue& b);
NumericStatus DecimalDivide(DecimalValue& out, const DecimalValue& a, const DecimalValue& b);

/// The quotient truncated toward zero.
NumericStatus DecimalIntDivide(DecimalValue& out, const DecimalValue& a, const DecimalValue& b);

/// The remainder of DecimalIntDivide; it has the sign of `a`.
NumericStatus DecimalModulo(DecimalValue& out, const DecimalValue& a, const DecimalValue& b);

/// The quotient by a positive `divisor`, cut after 20 digit bytes.
NumericStatus DecimalDivideBySmall(DecimalValue& out, const DecimalValue& a, int divisor);

NumericStatus DecimalSqrt(DecimalValue& out, const DecimalValue& a);
NumericStatus DecimalLn(DecimalValue& out, const DecimalValue& a);
NumericStatus DecimalPower(DecimalValue& out, const DecimalValue& a, const DecimalValue& b);

/// The sign of a - b: -1, 0 or 1.
int CompareDecimals(const DecimalValue& a, const DecimalValue& b);

void NegateDecimal(DecimalValue& out, const DecimalValue& a);
void AbsDecimal(DecimalValue& out, const DecimalValue& a);

}  // namespace engine
