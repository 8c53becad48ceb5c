// Decimals read from text and written as text.

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/values/numbers/decimal.h"
#include "engine/values/numbers/wide_decimal.h"

namespace engine {
namespace {

constexpr std::size_t kMaxTextLength = 99;

/// Beyond this an exponent is out of range whatever digits go with it.
constexpr int kExponentCeiling = 10000;

/// The base-100 exponents that DecimalToText writes in the plain form.
constexpr int kMinPlainExponent = -2;
constexpr int kMaxPlainExponent = 18;

/// "1e+100": what the exponent form can need for a single digit.
constexpr int kShortestExponentForm = 6;

bool IsDigit(wchar_t character) {
    return character >= L'0' && character <= L'9';
}

/// Removes a leading sign; true when it was a minus.
bool TakeSign(std::wstring_view& text) {
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+')) text.remove_prefix(1);
    return negative;
}

bool ParseExponent(std::wstring_view text, int& exponent) {
    const bool negative = TakeSign(text);
    int magnitude = 0;
    for (const wchar_t character : text) {
        if (!IsDigit(character)) return false;
        magnitude = std::min(magnitude * 10 + (character - L'0'), kExponentCeiling);
    }
    exponent = negative ? -magnitude : magnitude;
    return true;
}

NumericStatus ParseDecimal(DecimalValue& out, std::wstring_view text) {
    if (text.size() > kMaxTextLength) return FailWith(NumericCode::TextTooLong);
    const bool negative = TakeSign(text);
    const std::size_t marker = text.find_first_of(L"eE");
    int pointPosition = 0;
    if (marker != text.npos && !ParseExponent(text.substr(marker + 1), pointPosition)) {
        return FailWith(NumericCode::BadNotation);
    }

    char digits[kMaxTextLength];
    std::size_t count = 0;
    bool inFraction = false;
    for (const wchar_t character : text.substr(0, marker)) {
        if (character == L'.' && !inFraction) {
            inFraction = true;
        } else if (!IsDigit(character)) {
            return FailWith(NumericCode::BadNotation);
        } else if (character != L'0' || count > 0) {
            digits[count++] = static_cast<char>(character);
            if (!inFraction) ++pointPosition;
        } else if (inFraction) {
            --pointPosition;
        }
    }
    const std::size_t kept = std::min<std::size_t>(count, kMaxDecimalPrecision);
    return WideDecimal::OfDecimalDigits(negative, {digits, kept}, pointPosition).Finish(out, kept < count);
}

/// A decimal as 0.d1d2...dn * 10^point, where neither d1 nor dn is 0, laid out for a buffer of a given
/// size. Zero is the single digit 0 before the point.
class DecimalPrinter {
public:
    DecimalPrinter(const DecimalValue& record, wchar_t* out, int size) : start_(out), next_(out) {
        const WideDecimal number = WideDecimal::Of(record);
        negative_ = number.negative;
        zero_ = number.IsZero();
        room_ = size - 1 - negative_;
        if (zero_) return;
        point_ = number.PointPosition();
        digits_ = number.Spell(buffer_);
        if (digits_.front() == '0') digits_.remove_prefix(1);
        if (digits_.back() == '0') digits_.remove_suffix(1);
    }

    DecimalPrinter(const DecimalPrinter&) = delete;
    DecimalPrinter& operator=(const DecimalPrinter&) = delete;

    int Plain() {
        if (!PlainFits()) return TooSmall();
        const int wholeLength = std::max(point_, 1);
        PutSign();
        PutDigits(point_ - wholeLength, wholeLength);
        PutFraction(point_, room_ - wholeLength);
        return Terminate();
    }

    int Exponent() {
        if (zero_) return Plain();
        if (!ExponentFits()) return TooSmall();
        const int exponent = std::abs(point_ - 1);
        const bool threeDigits = exponent >= 100;
        const int lengthWithoutFraction = kShortestExponentForm - (threeDigits ? 0 : 1);
        PutSign();
        PutDigits(0, 1);
        PutFraction(1, room_ - lengthWithoutFraction);
        Put('e');
        Put(point_ >= 1 ? '+' : '-');
        if (threeDigits) Put('0' + exponent / 100);
        Put('0' + exponent / 10 % 10);
        Put('0' + exponent % 10);
        return Terminate();
    }

    int Fitting() {
        const int plainLength = point_ <= 0 ? Count() - point_ + 2 : point_ < Count() ? Count() + 1 : point_;
        const int exponentLength = kShortestExponentForm + (Count() > 1 ? Count() : 0);
        return PlainFits() && (plainLength <= exponentLength || !ExponentFits()) ? Plain() : Exponent();
    }

private:
    int Count() const { return static_cast<int>(digits_.size()); }
    bool PlainFits() const { return std::max(point_, 1) <= room_; }
    bool ExponentFits() const { return kShortestExponentForm <= room_; }

    static int TooSmall() { return static_cast<int>(FailWith(NumericCode::BufferTooSmall)); }

    void Put(int character) { *next_++ = static_cast<wchar_t>(character); }

    void PutSign() {
        if (negative_) Put('-');
    }

    /// Positions before and after the digits are zeros.
    void PutDigits(int first, int length) {
        for (int at = first; at < first + length; ++at) Put(at >= 0 && at < Count() ? digits_[at] : '0');
    }

    /// The point and the digits from position `first` on, as far as `room` characters allow.
    void PutFraction(int first, int room) {
        const int length = std::min(Count() - first, room - 1);
        if (length <= 0) return;
        Put('.');
        PutDigits(first, length);
    }

    int Terminate() {
        *next_ = L'\0';
        return next_ - start_;
    }

    char buffer_[2 * DecimalValue::kMaxDigitBytes];
    std::string_view digits_ = "0";
    int point_ = 1;
    bool negative_;
    bool zero_;
    int room_;  ///< Characters that fit besides the sign and the terminator.
    wchar_t* const start_;
    wchar_t* next_;
};

}  // namespace

NumericStatus TextToDecimal(DecimalValue& out, const wchar_t* text, int precision, int scale) {
    return FitConvertedDecimal(ParseDecimal(out, text), out, precision, scale);
}

int DecimalToText(const DecimalValue& record, wchar_t* out, int size) {
    const bool plain = record.exponent >= kMinPlainExponent && record.exponent <= kMaxPlainExponent;
    return plain ? DecimalToPlainText(record, out, size) : DecimalToExponentText(record, out, size);
}

int DecimalToPlainText(const DecimalValue& record, wchar_t* out, int size) {
    return DecimalPrinter(record, out, size).Plain();
}

int DecimalToExponentText(const DecimalValue& record, wchar_t* out, int size) {
    return DecimalPrinter(record, out, size).Exponent();
}

int DecimalToFittingText(const DecimalValue& record, wchar_t* out, int size) {
    return DecimalPrinter(record, out, size).Fitting();
}

}  // namespace engine
