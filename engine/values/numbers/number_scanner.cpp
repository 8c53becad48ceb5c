#include "engine/values/numbers/number_scanner.h"

#include <string_view>
#include <utility>

#include "engine/values/numbers/int32_rounding.h"
#include "engine/values/numbers/wide_decimal.h"
#include "syslayer/text/folding.h"

namespace engine {
namespace {

enum CharClass { kDigit, kPoint, kLetterE, kPlus, kMinus, kOther, kCharClassCount };

/// What to do with a character. An action that consumes it is also the state for the next one.
enum class Action : std::uint8_t {
    Start,
    Plus,
    Minus,
    Whole,  ///< A digit before the point.
    LonePoint,
    Point,  ///< After whole digits.
    Fraction,
    Marker,  ///< The "E".
    ExpPlus,
    ExpMinus,
    Exponent,
    Finish,
    NoNumber,
    Malformed,
};

using enum Action;

// clang-format off
constexpr Action kNextAction[][kCharClassCount] = {
    //               digit     "."        "E"        "+"        "-"        other
    /* Start     */ {Whole,    LonePoint, NoNumber,  Plus,      Minus,     NoNumber},
    /* Plus      */ {Whole,    LonePoint, NoNumber,  NoNumber,  NoNumber,  NoNumber},
    /* Minus     */ {Whole,    LonePoint, NoNumber,  NoNumber,  NoNumber,  NoNumber},
    /* Whole     */ {Whole,    Point,     Marker,    Finish,    Finish,    Finish},
    /* LonePoint */ {Fraction, NoNumber,  NoNumber,  NoNumber,  NoNumber,  NoNumber},
    /* Point     */ {Fraction, Finish,    Marker,    Finish,    Finish,    Finish},
    /* Fraction  */ {Fraction, Finish,    Marker,    Finish,    Finish,    Finish},
    /* Marker    */ {Exponent, Malformed, Malformed, ExpPlus,   ExpMinus,  Malformed},
    /* ExpPlus   */ {Exponent, Malformed, Malformed, Malformed, Malformed, Malformed},
    /* ExpMinus  */ {Exponent, Malformed, Malformed, Malformed, Malformed, Malformed},
    /* Exponent  */ {Exponent, Finish,    Finish,    Finish,    Finish,    Finish},
};
// clang-format on

/// A limit of the reals, as 0.digits * 10^pointPosition.
struct RealLimit {
    std::string_view digits;
    int pointPosition;
};

constexpr RealLimit kLargestReal{"179769313486231", 309};
constexpr RealLimit kSmallestReal{"222507385850721", -307};
constexpr int kMaxInt32Digits = 10;

CharClass Classify(wchar_t folded) {
    switch (folded) {
        case L'.': return kPoint;
        case L'E': return kLetterE;
        case L'+': return kPlus;
        case L'-': return kMinus;
        default: return folded >= L'0' && folded <= L'9' ? kDigit : kOther;
    }
}

class NumberScanner {
public:
    explicit NumberScanner(bool decimalMode) : decimalMode_(decimalMode) {}

    NumberScanState Scan(const wchar_t* text) {
        for (Action action = Start;; ++result_.used) {
            const wchar_t folded = syslayer::FoldChar(text[result_.used]);
            action = kNextAction[static_cast<int>(action)][Classify(folded)];
            if (!Perform(action, static_cast<char>(folded))) return result_;
        }
    }

private:
    /// False when the scan is over.
    bool Perform(Action action, char character) {
        switch (action) {
            case Minus: result_.negative = true; return true;
            case ExpMinus: exponentSign_ = -1; return true;
            case Whole: return TakeDigit(character, true);
            case Fraction: return TakeDigit(character, false);
            case Exponent: return TakeExponentDigit(character);
            case Finish: Conclude(); return false;
            case NoNumber: return false;
            case Malformed: return Fail(EngineError::BadNumberNotation);
            default: return true;
        }
    }

    bool TakeDigit(char digit, bool beforePoint) {
        if (digit == '0' && count_ == 0) {
            if (!beforePoint) --writtenPoint_;
            return true;
        }
        if (count_ == kMaxDecimalPrecision) return Fail(EngineError::TooManyDigits);
        digits_[count_++] = digit;
        if (beforePoint) ++writtenPoint_;
        return true;
    }

    bool TakeExponentDigit(char digit) {
        exponent_ = exponent_ * 10 + exponentSign_ * (digit - '0');
        if (PointPosition() > kLargestReal.pointPosition) return Fail(EngineError::ConstantTooLarge);
        if (PointPosition() < kSmallestReal.pointPosition) return Fail(EngineError::ConstantTooSmall);
        return true;
    }

    void Conclude() {
        while (count_ > 0 && digits_[count_ - 1] == '0') --count_;
        if (decimalMode_) {
            ConcludeDecimal();
        } else if (!TryConcludeInteger()) {
            ConcludeReal();
        }
    }

    void ConcludeDecimal() {
        result_.kind = NumberKind::Decimal;
        WideDecimal number = WideDecimal::OfDecimalDigits(result_.negative, Digits(), PointPosition());
        if (Failed(number.Finish(result_.decimal))) Fail(ErrorFromNumericCode(NumericModuleCode));
    }

    bool TryConcludeInteger() {
        const int length = count_ == 0 ? 0 : PointPosition();
        if (length < count_ || length > kMaxInt32Digits) return false;
        std::int64_t magnitude = 0;
        for (int at = 0; at < length; ++at)
            magnitude = magnitude * 10 + (at < count_ ? digits_[at] - '0' : 0);
        if (!std::in_range<std::int32_t>(magnitude)) return false;
        result_.kind = NumberKind::Integer;
        result_.integer = static_cast<std::int32_t>(magnitude);
        return true;
    }

    void ConcludeReal() {
        if (CompareWith(kLargestReal) > 0) {
            Fail(EngineError::ConstantTooLarge);
        } else if (CompareWith(kSmallestReal) < 0) {
            Fail(EngineError::ConstantTooSmall);
        } else {
            result_.kind = NumberKind::Real;
            result_.real = DecimalDigitsToReal(Digits(), PointPosition() - count_);
        }
    }

    int CompareWith(const RealLimit& limit) const {
        const int difference = PointPosition() - limit.pointPosition;
        return difference != 0 ? difference : Digits().compare(limit.digits);
    }

    bool Fail(EngineError error) {
        result_.kind = NumberKind::Error;
        result_.error = error;
        return false;
    }

    // The number is 0.Digits() * 10^PointPosition().
    std::string_view Digits() const { return {digits_, static_cast<std::size_t>(count_)}; }
    int PointPosition() const { return writtenPoint_ + exponent_; }

    const bool decimalMode_;
    char digits_[kMaxDecimalPrecision];  ///< Without leading zeros.
    int count_ = 0;
    int writtenPoint_ = 0;  ///< Where the point stands among them, before the exponent moves it.
    int exponent_ = 0;
    int exponentSign_ = 1;
    NumberScanState result_;
};

}  // namespace

NumberScanState ScanNumberText(const wchar_t* text, bool decimalMode) {
    return NumberScanner(decimalMode).Scan(text);
}

NumberScanState ScanNumberValue(const wchar_t* text, NumberKind wanted) {
    NumberScanState number = ScanNumberText(text, wanted == NumberKind::Decimal);
    if (number.kind == NumberKind::Integer) {
        if (number.negative) number.integer = -number.integer;
        number.real = number.integer;
        number.kind = wanted;
    } else if (number.kind == NumberKind::Real) {
        if (number.negative) number.real = -number.real;
        if (wanted == NumberKind::Integer) number.integer = RoundRealToInt32(number.real);
        number.kind = wanted;
    }
    return number;
}

}  // namespace engine
