// The working form of a decimal: the same base-100 digits, but with room for a full product and an
// exponent that cannot overflow. Every decimal routine unpacks its operands into this form, computes,
// and ends in Finish, the one place where results are rounded and their range is checked. That is also
// why a result may overwrite an operand.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/values/numbers/decimal.h"

namespace engine {

struct WideDecimal {
    static constexpr int kCapacity = 2 * DecimalValue::kMaxDigitBytes;

    bool negative = false;
    int exponent = 0;
    int count = 0;
    std::array<std::uint8_t, kCapacity> digits;

    /// A record, without leading or trailing zero digits.
    static WideDecimal Of(const DecimalValue& record);

    /// The number 0.d1d2... * 10^pointPosition from up to 78 characters "0" to "9".
    static WideDecimal OfDecimalDigits(bool negative, std::string_view decimalDigits, int pointPosition);

    bool IsZero() const { return count == 0; }

    /// The digit that counts 100^place; 0 outside the digits held.
    int DigitAt(int place) const {
        const int index = exponent - place;
        return index >= 0 && index < count ? digits[index] : 0;
    }

    /// The place of the last digit held.
    int LastPlace() const { return exponent - count + 1; }

    /// The count of decimal digits before the point; negative below 0.1.
    int PointPosition() const { return 2 * exponent + (digits[0] < 10 ? 1 : 2); }

    void Append(int digit) { digits[count++] = static_cast<std::uint8_t>(digit); }

    /// Writes two characters for each digit byte into `buffer` and answers them.
    std::string_view Spell(char* buffer) const;

    /// Removes leading and trailing zero digits. Zero loses its sign and exponent.
    void Trim();

    /// Rounds a trimmed number to `kept` significant decimal digits (0 or more). True when it changed.
    bool RoundTo(int kept);

    /// Writes a trimmed number that fits a record, and no byte beyond its digits.
    void Store(DecimalValue& out) const;

    /// Stores the number, rounded to `precision` decimal digits, if its exponent is in range.
    /// `truncated` says that the computation has already dropped digits.
    NumericStatus Finish(DecimalValue& out, bool truncated = false, int precision = kMaxDecimalPrecision);
};

/// The last step of a conversion into a decimal: applies the target's precision and scale to the record
/// unless the conversion failed. Whatever is wrong with them is reported as OutOfPrecision.
NumericStatus FitConvertedDecimal(NumericStatus conversion, DecimalValue& record, int precision, int scale);

/// The real nearest to decimalDigits * 10^exponent, for 1 to 38 digits and a result within range.
double DecimalDigitsToReal(std::string_view decimalDigits, int exponent);

}  // namespace engine
