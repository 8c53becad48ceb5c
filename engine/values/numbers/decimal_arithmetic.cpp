// The decimal operations that work digit by digit: comparison, the four rules and the square root.

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <utility>

#include "engine/values/numbers/decimal.h"
#include "engine/values/numbers/wide_decimal.h"

namespace engine {
namespace {

constexpr int kBase = DecimalValue::kBase;
constexpr int kMaxDigitBytes = DecimalValue::kMaxDigitBytes;

/// A whole number in base 100, most significant digit first. The operands of one call are equally long.
using DigitString = std::span<std::uint8_t>;
using ConstDigitString = std::span<const std::uint8_t>;

/// out = digits * factor + addend, which must fit.
void MultiplyDigitsBySmall(DigitString out, ConstDigitString digits, unsigned factor, unsigned addend = 0) {
    unsigned carry = addend;
    for (std::size_t index = digits.size(); index-- > 0;) {
        carry += digits[index] * factor;
        out[index] = carry % kBase;
        carry /= kBase;
    }
}

int CompareDigitStrings(ConstDigitString a, ConstDigitString b) {
    return std::memcmp(a.data(), b.data(), a.size());
}

void SubtractDigitStrings(DigitString minuend, ConstDigitString subtrahend) {
    int borrow = 0;
    for (std::size_t index = minuend.size(); index-- > 0;) {
        const int digit = minuend[index] - subtrahend[index] - borrow;
        borrow = digit < 0;
        minuend[index] = static_cast<std::uint8_t>(digit + borrow * kBase);
    }
}

bool IsZero(ConstDigitString digits) {
    return std::ranges::all_of(digits, [](std::uint8_t digit) { return digit == 0; });
}

int CompareMagnitudes(const WideDecimal& a, const WideDecimal& b) {
    if (a.IsZero() || b.IsZero()) return !a.IsZero() - !b.IsZero();
    int order = a.exponent - b.exponent;
    if (order == 0) order = std::memcmp(a.digits.data(), b.digits.data(), std::min(a.count, b.count));
    if (order == 0) order = a.count - b.count;
    return (order > 0) - (order < 0);
}

NumericStatus AddSigned(DecimalValue& out, WideDecimal larger, WideDecimal smaller) {
    if (CompareMagnitudes(larger, smaller) < 0) std::swap(larger, smaller);
    if (smaller.IsZero()) return larger.Finish(out);

    // A difference can lose its first digit, so it looks one place further than a sum.
    const bool subtract = larger.negative != smaller.negative;
    const int horizon = larger.exponent - (subtract ? kMaxDigitBytes : kMaxDigitBytes - 1);
    const int lastPlace = std::max(horizon, std::min(larger.LastPlace(), smaller.LastPlace()));

    WideDecimal sum;
    sum.negative = larger.negative;
    sum.exponent = larger.exponent + 1;
    sum.count = sum.exponent - lastPlace + 1;
    const int direction = subtract ? -1 : 1;
    int carry = 0;
    for (int place = lastPlace; place <= sum.exponent; ++place) {
        const int digit = larger.DigitAt(place) + direction * smaller.DigitAt(place) + carry;
        carry = digit < 0 ? -1 : digit >= kBase;
        sum.digits[sum.exponent - place] = static_cast<std::uint8_t>(digit - carry * kBase);
    }
    return sum.Finish(out, smaller.LastPlace() < horizon);
}

/// Divides two magnitudes, one quotient digit at a time, for as long as the caller asks.
class LongDivision {
public:
    LongDivision(const DecimalValue& dividend, const DecimalValue& divisor)
        : dividend_(WideDecimal::Of(dividend)) {
        const WideDecimal number = WideDecimal::Of(divisor);
        width_ = number.count + 1;
        std::copy_n(number.digits.begin(), number.count, divisor_.begin() + 1);
        divisorPlace_ = number.LastPlace();
        negative_ = dividend_.negative != number.negative;

        // The digits that cannot hold the divisor yet are brought down at once.
        nextPlace_ = dividend_.exponent;
        while (nextPlace_ > dividend_.exponent - number.count + 1) BringDown();
    }

    /// The place of the quotient digit that comes next.
    int QuotientPlace() const { return nextPlace_ - divisorPlace_; }

    bool IsExact() const { return nextPlace_ < dividend_.LastPlace() && IsZero(remainder_); }

    /// Up to 20 digits from the first that is not 0, none of them below `lastPlace`.
    WideDecimal Quotient(int lastPlace) {
        WideDecimal quotient;
        quotient.negative = negative_;
        quotient.exponent = QuotientPlace();
        while (quotient.count < kMaxDigitBytes && QuotientPlace() >= lastPlace && !IsExact()) {
            const int digit = NextDigit();
            if (digit == 0 && quotient.count == 0) {
                --quotient.exponent;
            } else {
                quotient.Append(digit);
            }
        }
        return quotient;
    }

    /// What is left of the dividend after all quotient digits before the point.
    WideDecimal Remainder() {
        if (QuotientPlace() < 0) return dividend_;
        while (QuotientPlace() >= 0) NextDigit();
        WideDecimal rest;
        rest.negative = dividend_.negative;
        rest.exponent = nextPlace_ + width_ - 1;
        for (int index = 1; index < width_; ++index) rest.Append(remainder_[index]);
        for (int place = nextPlace_; place >= dividend_.LastPlace(); --place) {
            rest.Append(dividend_.DigitAt(place));
        }
        return rest;
    }

private:
    using Digits = std::array<std::uint8_t, kMaxDigitBytes + 1>;

    DigitString Used(Digits& digits) const { return DigitString(digits).first(width_); }

    /// The first three digits, which are 0 beyond the width.
    static int Leading(const Digits& digits) { return (digits[0] * kBase + digits[1]) * kBase + digits[2]; }

    void BringDown() {
        std::copy_n(remainder_.begin() + 1, width_ - 1, remainder_.begin());
        remainder_[width_ - 1] = static_cast<std::uint8_t>(dividend_.DigitAt(nextPlace_--));
    }

    int NextDigit() {
        BringDown();
        // Cutting the divisor short can only make the estimate too large, and by very little.
        int digit = std::min(Leading(remainder_) / Leading(divisor_), kBase - 1);
        Digits product;
        for (;; --digit) {
            MultiplyDigitsBySmall(Used(product), Used(divisor_), digit);
            if (CompareDigitStrings(Used(product), Used(remainder_)) <= 0) break;
        }
        SubtractDigitStrings(Used(remainder_), Used(product));
        return digit;
    }

    WideDecimal dividend_;
    Digits divisor_{};  ///< Behind one 0, to be as wide as the remainder.
    Digits remainder_{};
    int width_;
    int divisorPlace_;
    int nextPlace_;  ///< Of the dividend digit that is brought down next.
    bool negative_;
};

NumericStatus DivideFully(DecimalValue& out, const DecimalValue& a, const DecimalValue& b, int precision) {
    if (b.IsZero()) return FailWith(NumericCode::DivisionByZero);
    LongDivision division(a, b);
    WideDecimal quotient = division.Quotient(std::numeric_limits<int>::min());
    return quotient.Finish(out, !division.IsExact(), precision);
}

}  // namespace

int CompareDecimals(const DecimalValue& a, const DecimalValue& b) {
    const WideDecimal x = WideDecimal::Of(a);
    const WideDecimal y = WideDecimal::Of(b);
    const int order = x.negative == y.negative ? CompareMagnitudes(x, y) : 1;
    return x.negative ? -order : order;
}

void NegateDecimal(DecimalValue& out, const DecimalValue& a) {
    const bool negative = !a.IsNegative() && !a.IsZero();
    AbsDecimal(out, a);
    if (negative) out.signAndCount |= DecimalValue::kNegativeBit;
}

void AbsDecimal(DecimalValue& out, const DecimalValue& a) {
    CopyDecimal(out, a);
    out.signAndCount &= DecimalValue::kCountMask;
}

NumericStatus DecimalAdd(DecimalValue& out, const DecimalValue& a, const DecimalValue& b) {
    return AddSigned(out, WideDecimal::Of(a), WideDecimal::Of(b));
}

NumericStatus DecimalSubtract(DecimalValue& out, const DecimalValue& a, const DecimalValue& b) {
    WideDecimal negated = WideDecimal::Of(b);
    negated.negative = !negated.negative;
    return AddSigned(out, WideDecimal::Of(a), negated);
}

NumericStatus DecimalMultiply(DecimalValue& out, const DecimalValue& a, const DecimalValue& b) {
    const WideDecimal x = WideDecimal::Of(a);
    const WideDecimal y = WideDecimal::Of(b);
    std::array<std::uint32_t, WideDecimal::kCapacity> columns{};  // The first only receives a carry.
    for (int i = 0; i < x.count; ++i) {
        for (int j = 0; j < y.count; ++j) columns[i + j + 1] += x.digits[i] * y.digits[j];
    }

    WideDecimal product;
    product.negative = x.negative != y.negative;
    product.exponent = x.exponent + y.exponent + 1;
    product.count = x.count + y.count;
    std::uint32_t carry = 0;
    for (int index = product.count; index-- > 0;) {
        carry += columns[index];
        product.digits[index] = carry % kBase;
        carry /= kBase;
    }
    return product.Finish(out);
}

NumericStatus DecimalDivide(DecimalValue& out, const DecimalValue& a, const DecimalValue& b) {
    return DivideFully(out, a, b, kMaxDecimalPrecision);
}

NumericStatus DecimalDivideBySmall(DecimalValue& out, const DecimalValue& a, int divisor) {
    DecimalValue record;
    Int32ToDecimal(record, divisor);
    return DivideFully(out, a, record, 2 * kMaxDigitBytes);
}

NumericStatus DecimalIntDivide(DecimalValue& out, const DecimalValue& a, const DecimalValue& b) {
    if (b.IsZero()) return FailWith(NumericCode::DivisionByZero);
    LongDivision division(a, b);
    WideDecimal quotient = division.Quotient(0);
    return quotient.Finish(out, division.QuotientPlace() >= 0 && !division.IsExact());
}

NumericStatus DecimalModulo(DecimalValue& out, const DecimalValue& a, const DecimalValue& b) {
    if (b.IsZero()) return FailWith(NumericCode::DivisionByZero);
    return LongDivision(a, b).Remainder().Finish(out);
}

// The long-hand method: each digit byte of the operand yields one decimal digit d of the root, the
// largest for which (20 * root + d) * d can be taken from the remainder.
NumericStatus DecimalSqrt(DecimalValue& out, const DecimalValue& a) {
    const WideDecimal operand = WideDecimal::Of(a);
    if (operand.negative) return FailWith(NumericCode::NegativeRoot);

    using Digits = std::array<std::uint8_t, kMaxDigitBytes + 2>;
    Digits root{};
    Digits remainder{};
    char rootDigits[kMaxDecimalPrecision + 1];
    std::size_t count = 0;
    int place = operand.exponent;
    const auto isExact = [&] { return place < operand.LastPlace() && IsZero(remainder); };
    while (count < sizeof rootDigits && !isExact()) {
        MultiplyDigitsBySmall(remainder, remainder, kBase, operand.DigitAt(place--));
        Digits trial;
        int digit = 9;
        for (;; --digit) {
            MultiplyDigitsBySmall(trial, root, 20 * digit, digit * digit);
            if (CompareDigitStrings(trial, remainder) <= 0) break;
        }
        SubtractDigitStrings(remainder, trial);
        MultiplyDigitsBySmall(root, root, 10, digit);
        rootDigits[count++] = static_cast<char>('0' + digit);
    }
    return WideDecimal::OfDecimalDigits(false, {rootDigits, count}, operand.exponent + 1)
        .Finish(out, !isExact());
}

}  // namespace engine
