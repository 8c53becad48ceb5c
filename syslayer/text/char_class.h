// Classes of UTF-16 units. Most are fixed ranges; those named after a class of the run-time library
// (upper, digit, punctuation, ...) ask it, and those named after JIS look at the unit's code in
// code page 932.
#pragma once

#include <cstdint>
#include <cwctype>

namespace syslayer {

constexpr bool IsInRange(wchar_t unit, wchar_t first, wchar_t last) {
    return unit >= first && unit <= last;
}

/// The bits of IsCharInClass's mask. Each stands for one range.
enum CharClassBits : std::uint32_t {
    kClassControl = 0x1,
    kClassSpaceToSlash = 0x2,
    kClassDigit = 0x4,
    kClassColonToAt = 0x8,
    kClassUpper = 0x10,
    kClassBracketToGrave = 0x20,
    kClassLower = 0x40,
    kClassBraceToTilde = 0x80,
    kClassFullExclamationToSlash = 0x200,
    kClassFullDigit = 0x400,
    kClassFullColonToAt = 0x800,
    kClassFullUpper = 0x1000,
    kClassFullBracketToGrave = 0x2000,
    kClassFullLower = 0x4000,
    kClassFullBraceToTilde = 0x8000,
    kClassHalfPunctuation = 0x10000,
    kClassHalfKatakana = 0x20000,
    kClassHalfMark = 0x40000,
};

/// True when the unit lies in a range whose bit is set in the mask.
bool IsCharInClass(wchar_t unit, std::uint32_t mask);

// ASCII.
constexpr bool IsAsciiChar(wchar_t unit) {
    return unit < 0x80;
}
constexpr bool IsAsciiUpperW(wchar_t unit) {
    return IsInRange(unit, L'A', L'Z');
}
constexpr bool IsAsciiLowerW(wchar_t unit) {
    return IsInRange(unit, L'a', L'z');
}
constexpr bool IsAsciiDigitW(wchar_t unit) {
    return IsInRange(unit, L'0', L'9');
}
constexpr bool IsAsciiLetter(wchar_t unit) {
    return IsAsciiUpperW(unit) || IsAsciiLowerW(unit);
}
constexpr bool IsAsciiLetterW(wchar_t unit) {
    return IsAsciiLetter(unit);
}
constexpr bool IsWhiteSpaceW(wchar_t unit) {
    return IsInRange(unit, L'\t', L'\r') || unit == L' ';
}
constexpr bool IsAsciiOrUnderscore(wchar_t unit) {
    return IsAsciiChar(unit);
}
constexpr bool IsAsciiNameChar(wchar_t unit) {
    return IsAsciiLetter(unit) || IsAsciiOrUnderscore(unit);
}

// Full-width forms: of all printable ASCII, of letters and of digits.
/// The page U+FFxx holds the full-width forms of ASCII and the half-width kana.
inline constexpr wchar_t kWidthFormsPage = 0xFF00;
/// The full-width forms of printable ASCII, “！” to “～”.
constexpr bool IsFullWidthAscii(wchar_t unit) {
    return IsInRange(unit, L'！', L'～');
}
constexpr bool IsFullWidthUpper(wchar_t unit) {
    return IsInRange(unit, L'Ａ', L'Ｚ');
}
constexpr bool IsFullWidthLower(wchar_t unit) {
    return IsInRange(unit, L'ａ', L'ｚ');
}
constexpr bool IsFullWidthDigit(wchar_t unit) {
    return IsInRange(unit, L'０', L'９');
}
constexpr bool IsFullWidthHexDigit(wchar_t unit) {
    return IsFullWidthDigit(unit) || IsInRange(unit, L'Ａ', L'Ｆ') || IsInRange(unit, L'ａ', L'ｆ');
}

// Kana and their sound marks.
inline constexpr wchar_t kVoicedMark = 0x309B;
inline constexpr wchar_t kSemiVoicedMark = 0x309C;
inline constexpr wchar_t kHalfVoicedMark = 0xFF9E;
inline constexpr wchar_t kHalfSemiVoicedMark = 0xFF9F;

constexpr bool IsHiragana(wchar_t unit) {
    return IsInRange(unit, L'ぁ', L'ん');
}
constexpr bool IsKatakana(wchar_t unit) {
    return IsInRange(unit, L'ァ', L'ヶ');
}
constexpr bool IsHalfKatakana(wchar_t unit) {
    return IsInRange(unit, L'ｦ', L'ﾝ');
}
/// Half-width katakana with their punctuation and marks.
constexpr bool IsHalfKana(wchar_t unit) {
    return IsInRange(unit, L'｡', kHalfSemiVoicedMark);
}
constexpr bool IsHalfVoicedMark(wchar_t unit) {
    return unit == kHalfVoicedMark;
}
constexpr bool IsHalfSemiVoicedMark(wchar_t unit) {
    return unit == kHalfSemiVoicedMark;
}
constexpr bool IsHalfMark(wchar_t unit) {
    return IsHalfVoicedMark(unit) || IsHalfSemiVoicedMark(unit);
}
constexpr bool IsSemiVoicableHalfKana(wchar_t unit) {
    return IsInRange(unit, L'ﾊ', L'ﾎ');
}
constexpr bool IsVoicableHalfKana(wchar_t unit) {
    return IsInRange(unit, L'ｶ', L'ﾄ') || IsSemiVoicableHalfKana(unit);
}
constexpr bool IsComposableHalfPair(wchar_t unit, wchar_t next) {
    return (IsVoicableHalfKana(unit) && IsHalfVoicedMark(next)) ||
           (IsSemiVoicableHalfKana(unit) && IsHalfSemiVoicedMark(next));
}
/// A katakana that carries a sound mark, such as ガ, パ or ヴ.
bool IsComposedKana(wchar_t unit);

// Classes of the run-time library.
inline bool IsCharOfType(wchar_t unit, std::wctype_t mask) {
    return std::iswctype(unit, mask) != 0;
}
inline bool IsUpperChar(wchar_t unit) {
    return IsCharOfType(unit, _UPPER);
}
inline bool IsLowerChar(wchar_t unit) {
    return IsCharOfType(unit, _LOWER);
}
inline bool IsSpaceChar(wchar_t unit) {
    return IsCharOfType(unit, _SPACE);
}
inline bool IsControlChar(wchar_t unit) {
    return IsCharOfType(unit, _CONTROL);
}
inline bool IsHexDigitChar(wchar_t unit) {
    return IsCharOfType(unit, _HEX);
}
inline bool IsGraphChar(wchar_t unit) {
    return IsCharOfType(unit, _ALPHA | _DIGIT | _PUNCT);
}
inline bool IsPrintChar(wchar_t unit) {
    return IsCharOfType(unit, _ALPHA | _DIGIT | _PUNCT | _BLANK);
}
/// Digits below U+0100 only: full-width digits do not count.
inline bool IsDigitChar(wchar_t unit) {
    return IsAsciiChar(unit) ? IsAsciiDigitW(unit) : unit <= 0xFF && IsCharOfType(unit, _DIGIT);
}
/// Punctuation below U+0100 and among the half-width kana only.
inline bool IsPunctChar(wchar_t unit) {
    return (unit <= 0xFF || IsInRange(unit, 0xFF60, kHalfSemiVoicedMark)) && IsCharOfType(unit, _PUNCT);
}
inline bool IsAsciiAlnum(wchar_t unit) {
    return IsAsciiLetter(unit) || IsDigitChar(unit);
}
constexpr bool IsLetterOrHalfKana(wchar_t unit) {
    return IsAsciiLetterW(unit) || IsHalfKana(unit);
}
inline bool IsPrintOrHalfKana(wchar_t unit) {
    return IsPrintChar(unit) || IsHalfKana(unit);
}
inline bool IsGraphOrHalfKana(wchar_t unit) {
    return IsGraphChar(unit) || IsHalfKana(unit);
}
inline bool IsPunctOrHalfKana(wchar_t unit) {
    return IsPunctChar(unit) || IsHalfKana(unit);
}

/// Signs, arrows, shapes and full-width punctuation.
bool IsSymbolChar(wchar_t unit);

// By the unit's code in code page 932.
bool IsDoubleByteChar(wchar_t unit);
bool IsJisNonKanji(wchar_t unit);
bool IsJisLevel1Kanji(wchar_t unit);
bool IsJisLevel2Kanji(wchar_t unit);

/// A lead byte of the system's code page, which need not be 932.
bool IsLeadByte(char byte);

}  // namespace syslayer
