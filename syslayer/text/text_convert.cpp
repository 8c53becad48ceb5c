#include "syslayer/text/text_convert.h"

#include <algorithm>
#include <string>

#include "syslayer/text/char_mapping.h"

namespace syslayer {
namespace {

constexpr unsigned kCaseFlags = kToUpperCase | kToLowerCase;
constexpr unsigned kWidthFlags = kToFullWidth | kToHalfWidth;
constexpr unsigned kKanaFlags = kToKatakana | kToHiragana;

bool AreValidFlags(unsigned flags) {
    const auto hasBoth = [flags](unsigned pair) { return (flags & pair) == pair; };
    const bool asksForSomething = (flags & (kCaseFlags | kWidthFlags | kKanaFlags)) != 0;
    return flags == 0 ||
           (asksForSomething && !hasBoth(kCaseFlags) && !hasBoth(kWidthFlags) && !hasBoth(kKanaFlags));
}

template <class Mapping>
void MapUnits(std::wstring& text, Mapping mapping) {
    std::ranges::transform(text, text.begin(), mapping);
}

std::wstring Widen(const std::wstring& text) {
    std::wstring result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t unit = text[i];
        const wchar_t mark = IsHalfKatakana(unit) && IsHalfMark(text[i + 1]) ? text[++i] : 0;
        result += ToFullWidthChar(PackUnits(unit, mark));
        if (mark != 0 && !IsComposedKana(result.back())) result += mark;
    }
    return result;
}

std::wstring Narrow(const std::wstring& text) {
    std::wstring result;
    result.reserve(text.size());
    for (const wchar_t unit : text) {
        const std::uint32_t half = ToHalfWidthChar(unit);
        result += FirstUnit(half);
        if (SecondUnit(half) != 0) result += SecondUnit(half);
    }
    return result;
}

}  // namespace

std::size_t ConvertTextByFlags(wchar_t* target, const wchar_t* source, std::size_t capacity, unsigned flags) {
    if (!AreValidFlags(flags)) return 0;
    std::wstring text{source};
    if ((flags & kCaseFlags) && text.size() > capacity) return 0;
    if (flags & kToUpperCase)
        MapUnits(text, [](wchar_t unit) { return FullWidthToUpper(ToUpperChar(unit)); });
    if (flags & kToLowerCase)
        MapUnits(text, [](wchar_t unit) { return FullWidthToLower(ToLowerChar(unit)); });
    if (flags & kToFullWidth) text = Widen(text);
    if (flags & kToHalfWidth) text = Narrow(text);
    if (text.size() > capacity) return 0;
    if (flags & kToKatakana) MapUnits(text, HiraganaToKatakana);
    if (flags & kToHiragana) MapUnits(text, KatakanaToHiragana);
    std::fill(std::ranges::copy(text, target).out, target + capacity, L'\0');
    return text.size();
}

}  // namespace syslayer
