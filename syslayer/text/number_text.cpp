#include "syslayer/text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "syslayer/text/narrow_string.h"

namespace syslayer {
namespace {

constexpr int kExactDigits = std::numeric_limits<double>::max_digits10;
constexpr std::size_t kLongestGeneralText = 25;

char* Append(char* out, std::string_view text) {
    return std::ranges::copy(text, out).out;
}

/// A magnitude as d.ddd times ten to the exponent, without trailing zeros.
class RoundedDigits {
public:
    RoundedDigits(double magnitude, int count) {
        // The text is "d.dddddddddddddddde+xx"; the first digit moves onto the point.
        char* end = std::to_chars(text_, std::end(text_) - 1, magnitude, std::chars_format::scientific,
                                  kExactDigits - 1)
                        .ptr;
        *end = '\0';
        text_[1] = text_[0];
        char* digits = text_ + 1;
        exponent_ = std::atoi(digits + kExactDigits + 1);

        const bool roundsUp = count < kExactDigits && digits[count] >= '5';
        const char vanishing = roundsUp ? '9' : '0';
        while (count > 0 && digits[count - 1] == vanishing) --count;
        if (count == 0) {
            digits[count++] = '0';
            if (roundsUp) ++exponent_;
        }
        if (roundsUp) ++digits[count - 1];
        count_ = count;
    }

    std::string_view Digits() const { return {text_ + 1, count_}; }
    int Exponent() const { return exponent_; }

private:
    char text_[kRealTextCapacity];
    std::size_t count_;
    int exponent_;
};

char* AppendScientific(char* out, std::string_view digits, int exponent) {
    *out++ = digits.front();
    out = Append(Append(out, "."), digits.substr(1));
    out = Append(out, exponent < 0 ? "e-" : "e+");
    for (const int place : {100, 10, 1}) *out++ = static_cast<char>('0' + std::abs(exponent) / place % 10);
    return out;
}

char* AppendFixed(char* out, std::string_view digits, std::size_t wholePlaces) {
    const std::string_view whole = digits.substr(0, wholePlaces);
    out = Append(out, wholePlaces == 0 ? "0" : whole);
    out = std::fill_n(out, wholePlaces - whole.size(), '0');
    return Append(Append(out, "."), digits.substr(whole.size()));
}

char* AppendGeneral(char* out, double value, int digitCount) {
    if (std::isnan(value)) return Append(out, std::signbit(value) ? "-1.#IND" : "1.#QNAN");
    if (value < 0) *out++ = '-';
    if (std::isinf(value)) return Append(out, "1.#INF");
    const RoundedDigits rounded{std::fabs(value), digitCount};
    const int exponent = rounded.Exponent();
    if (exponent < -1 || exponent >= digitCount) return AppendScientific(out, rounded.Digits(), exponent);
    return AppendFixed(out, rounded.Digits(), exponent + 1);
}

/// An exponent that is written out: the digits go after `prefix` and are filled up with zeros to `width`.
struct WrittenOutExponent {
    std::string_view exponent;
    std::string_view prefix;
    std::ptrdiff_t width;
};

constexpr WrittenOutExponent kWrittenOutExponents[] = {
    {"e-002", "0.0", 0},
    {"e-003", "0.00", 0},
    {"e-004", "0.000", 0},
    {"e+014", "", 15},
};

char* AppendWrittenOut(char* out, std::string_view mantissa, const WrittenOutExponent& form) {
    if (mantissa.starts_with('-')) {
        *out++ = '-';
        mantissa.remove_prefix(1);
    }
    if (mantissa.starts_with('0')) mantissa.remove_prefix(1);
    char* digits = Append(out, form.prefix);
    out = std::ranges::remove_copy(mantissa, digits, '.').out;
    return std::fill_n(out, form.width - (out - digits), '0');
}

}  // namespace

char* NormalizeRealText(const char* source, char* target) {
    const std::string_view text{source, StrNLen(source, kLongestGeneralText)};
    std::string_view mantissa = text.substr(0, text.find('e'));
    const std::string_view exponent = text.substr(mantissa.size());
    if (mantissa.ends_with('.')) mantissa.remove_suffix(1);

    const auto* form = std::ranges::find(kWrittenOutExponents, exponent, &WrittenOutExponent::exponent);
    char* end = form != std::end(kWrittenOutExponents) ? AppendWrittenOut(target, mantissa, *form)
                                                       : Append(Append(target, mantissa), exponent);
    *end = '\0';
    return target;
}

wchar_t* FormatReal(double value, int digits, wchar_t* target) {
    char general[kRealTextCapacity];
    *AppendGeneral(general, value, std::clamp(digits, 1, kExactDigits)) = '\0';
    char tidy[kRealTextCapacity];
    NormalizeRealText(general, tidy);
    std::copy_n(tidy, StrLen(tidy) + 1, target);  // The text is ASCII.
    return target;
}

wchar_t* FormatIntField(std::size_t width, wchar_t* field, int value) {
    char text[std::numeric_limits<int>::digits10 + 2];
    const char* end = std::to_chars(text, std::end(text), value).ptr;
    const std::size_t length = std::min<std::size_t>(end - text, width);
    wchar_t* first = std::fill_n(field, width - length, L' ');
    std::copy(end - length, end, first);
    return first;
}

}  // namespace syslayer
