// Mappings of single units between upper and lower case, full and half width, hiragana and katakana.
// A unit that a mapping does not cover stays as it is. A half-width kana and its sound mark are two
// units; where a function takes or gives both, they travel in one word, the mark in the high half.
#pragma once

#include <cstdint>

#include "syslayer/text/char_class.h"
#include "syslayer/text/string_algorithms.h"

namespace syslayer {

inline constexpr int kCaseDistance = L'a' - L'A';
inline constexpr int kKanaDistance = L'ア' - L'あ';

constexpr wchar_t ShiftIf(bool condition, wchar_t unit, int distance) {
    return condition ? static_cast<wchar_t>(unit + distance) : unit;
}

// Case. The C locale maps ASCII letters only.
constexpr wchar_t ToUpperChar(wchar_t unit) {
    return detail::UpperAscii(unit);
}
constexpr wchar_t ToLowerChar(wchar_t unit) {
    return detail::LowerAscii(unit);
}
constexpr wchar_t FullWidthToUpper(wchar_t unit) {
    return ShiftIf(IsFullWidthLower(unit), unit, -kCaseDistance);
}
constexpr wchar_t FullWidthToLower(wchar_t unit) {
    return ShiftIf(IsFullWidthUpper(unit), unit, kCaseDistance);
}
/// The unchecked forms: they move every unit of the class, whether or not it has a partner there.
inline wchar_t UpperToLowerChar(wchar_t unit) {
    return ShiftIf(IsUpperChar(unit), unit, kCaseDistance);
}
inline wchar_t LowerToUpperChar(wchar_t unit) {
    return ShiftIf(IsLowerChar(unit), unit, -kCaseDistance);
}
constexpr wchar_t ToAsciiChar(wchar_t unit) {
    return unit & 0x7F;
}

// Kana. KatakanaToHiraganaEx also maps ヴ, ヵ and ヶ.
constexpr wchar_t HiraganaToKatakana(wchar_t unit) {
    return ShiftIf(IsHiragana(unit), unit, kKanaDistance);
}
constexpr wchar_t KatakanaToHiragana(wchar_t unit) {
    return ShiftIf(IsInRange(unit, L'ァ', L'ン'), unit, -kKanaDistance);
}
constexpr wchar_t HiraganaToKatakanaEx(wchar_t unit) {
    return HiraganaToKatakana(unit);
}
constexpr wchar_t KatakanaToHiraganaEx(wchar_t unit) {
    return ShiftIf(IsKatakana(unit), unit, -kKanaDistance);
}

constexpr std::uint32_t PackUnits(wchar_t first, wchar_t second) {
    return first | std::uint32_t{second} << 16;
}
constexpr wchar_t FirstUnit(std::uint32_t pair) {
    return static_cast<wchar_t>(pair);
}
constexpr wchar_t SecondUnit(std::uint32_t pair) {
    return static_cast<wchar_t>(pair >> 16);
}

/// The half-width unit, and as the second unit the half-width mark that follows it, or 0.
std::uint32_t ToHalfWidthChar(wchar_t unit);

/// The full-width form of the first unit. A half-width mark as the second unit is composed with it.
wchar_t ToFullWidthChar(std::uint32_t unitAndNext);

/// The one kana that stands for a full-width `kana` followed by a sound mark of either width, or 0.
wchar_t ComposeKana(wchar_t kana, wchar_t mark);

}  // namespace syslayer
