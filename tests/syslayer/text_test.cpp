#include <gtest/gtest.h>

#include <limits>

#include "syslayer/text/char_mapping.h"
#include "syslayer/text/code_page.h"
#include "syslayer/text/folding.h"
#include "syslayer/text/narrow_string.h"
#include "syslayer/text/number_text.h"
#include "syslayer/text/text_compare.h"
#include "syslayer/text/text_convert.h"
#include "syslayer/text/wide_string.h"

namespace syslayer {
namespace {

TEST(CodePage, TrailBytesAreNotTakenForAscii) {
    EXPECT_EQ(ToWide("\x95\x5C"), L"表");
    EXPECT_EQ(ToAnsi(L"表\u0E01"), "\x95\x5C?");
    EXPECT_FALSE(EndsWithBackslash("C:\\表"));
    EXPECT_TRUE(EndsWithBackslash("C:\\表\\"));
    EXPECT_EQ(FindLastChar("a\\表b", '\\'), 1u);
    EXPECT_TRUE(EqualsIgnoringCase("アb", "アB"));
    EXPECT_FALSE(EqualsIgnoringCase("ア", "ヂ"));
}

TEST(StringFamilies, DifferInTheSignOfTheirElements) {
    EXPECT_EQ(StrCompare("a", "\xE0"), 'a' + 0x20);
    EXPECT_EQ(StrNCmp("a", "\xE0", 1), 'a' - 0xE0);
    EXPECT_EQ(WStrCompare(L"a", L"ａ"), 0x61 - 0xFF41);
    EXPECT_EQ(StrNCmp("abc", "abd", 2), 0);
    EXPECT_EQ(StrICmp("ABC", "abd"), -1);
    EXPECT_EQ(WStrNICmp(L"AB", L"ab", 9), 0);
}

TEST(StringFamilies, CopyCutAndSearch) {
    char narrow[] = "......";
    EXPECT_STREQ(StrCopyN(narrow, "abcdef", 3), "abc");
    EXPECT_EQ(narrow[4], '.');

    wchar_t padded[] = L"  a b  ";
    EXPECT_STREQ(WStrTrimSpaces(padded), L"a b");
    wchar_t blank[] = L"  ";
    EXPECT_EQ(WStrSkipSpaces(blank), nullptr);
    EXPECT_EQ(WStrTrimSpaces(blank), blank);

    wchar_t list[] = L"x,,y";
    EXPECT_STREQ(WStrTok(list, L","), L"x");
    EXPECT_STREQ(WStrTok(nullptr, L","), L"y");
    EXPECT_EQ(WStrTok(nullptr, L","), nullptr);

    const wchar_t* text = L"abcd";
    EXPECT_EQ(WStrFindAnyN(text, L"dc", 3), text + 2);
    EXPECT_EQ(WStrFindAnyN(text, L"dc", 2), nullptr);
    EXPECT_EQ(WCharAtByteOffset(text, 5), text + 1);
    EXPECT_EQ(WCharAtByteOffset(text, 6), text + 2);
}

TEST(Folding, GivesEverySpellingOneForm) {
    const std::pair<std::wstring, std::wstring> rows[] = {
        {L"aZａＺ０", L"AZAZ0"},
        {L"ｶﾞカ゛ガカﾞ", L"ガガガガ"},
        {L"ｳﾞう゛は゜ゝ゛ｱﾞ", L"ヴう゛ぱゞア゛"},
        {L"＼＂＇｀￥～", L"＼＂＇｀\\~"},
        {L"’”\u3000、。「」･､", L"'\" ,｡｢｣･､"},
        {L"ｦｧｯｰﾝ漢", L"ヲァッーン漢"},
    };
    for (auto [text, expected] : rows) {
        text.resize(FoldIdentifier(text.data(), text.c_str()));
        EXPECT_EQ(text, expected);
    }
}

TEST(Width, EveryKatakanaWithAHalfWidthFormComesBack) {
    for (wchar_t kana = L'ァ'; kana <= L'ヴ'; ++kana) {
        if (kana == L'ヮ' || kana == L'ヰ' || kana == L'ヱ') continue;
        const std::uint32_t half = ToHalfWidthChar(kana);
        EXPECT_TRUE(IsHalfKatakana(FirstUnit(half))) << int{kana};
        EXPECT_EQ(SecondUnit(half) != 0, IsComposedKana(kana)) << int{kana};
        EXPECT_EQ(ToFullWidthChar(half), kana);
    }
    EXPECT_EQ(ToHalfWidthChar(L'パ'), 0xFF9FFF8Au);
}

TEST(TextCompare, OverlooksWhatTheModeNames) {
    const struct {
        const wchar_t *a, *b;
        unsigned mode;
        int order;
    } rows[] = {
        {L"ｶﾞｷﾞ", L"がぎ", 6, 0}, {L"ｶﾞｷﾞ", L"がぎ", 2, 1}, {L"ABCＤ", L"abcｄ", 1, 0},
        {L"ab", L"abc", 1, -1},   {L"abc", L"ab", 7, 1},    {L"Ａ", L"a", 1, 1},
        {L"Ａ", L"a", 3, 0},      {L"ア゛", L"ィ", 2, -1},  {L"\\", L"a", 2, 1},
        {L"ア", L"あ", 4, 0},     {L"カﾞ", L"カ", 2, 1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CompareTextByMode(row.a, row.b, row.mode), row.order) << &row - rows;
    EXPECT_LT(CompareTextByMode(L"A", L"a", 9), 0);
    EXPECT_EQ(CompareWideChars(L"a\0b", L"a\0d", 3), -2);
}

TEST(TextConvert, AppliesItsStepsWithinTheCapacity) {
    const struct {
        const wchar_t* source;
        unsigned flags;
        std::size_t capacity;
        std::wstring expected;
    } rows[] = {
        {L"aｂ", kToUpperCase, 2, L"AＢ"},
        {L"a\\ ~ｶﾞｱﾞﾟ", kToFullWidth, 9, L"ａ￥\u3000￣ガアﾞ゜"},
        {L"ガあヶＡ、￣", kToHalfWidth, 9, L"ｶﾞあｹA､~"},
        {L"ｶﾞ", kToFullWidth | kToHiragana, 1, L"が"},
        {L"ｶﾞ", kToLowerCase | kToFullWidth, 1, L""},
        {L"ガ", kToHalfWidth, 1, L""},
        {L"abc", 0, 3, L"abc"},
        {L"a", kToUpperCase | kToLowerCase, 9, L""},
        {L"a", 0x40, 9, L""},
    };
    for (const auto& row : rows) {
        std::wstring target(row.capacity + 1, L'#');
        const std::size_t length = ConvertTextByFlags(target.data(), row.source, row.capacity, row.flags);
        EXPECT_EQ(target.substr(0, length), row.expected) << &row - rows;
        EXPECT_EQ(target.back(), L'#');
    }
}

TEST(CharClass, FollowsTheRanges) {
    EXPECT_TRUE(IsCharInClass(L'０', 0x400));
    EXPECT_TRUE(IsCharInClass(L'ﾞ', 0x40000));
    EXPECT_FALSE(IsCharInClass(L' ', 0x1));
    EXPECT_FALSE(IsCharInClass(L'\u3000', ~0u));
    EXPECT_FALSE(IsCharInClass(0x7F, ~0u));
    EXPECT_FALSE(IsDigitChar(L'０'));
    EXPECT_TRUE(IsJisNonKanji(L'あ') && IsJisLevel1Kanji(L'亜') && IsJisLevel2Kanji(L'弌'));
    EXPECT_FALSE(IsJisNonKanji(L'a') || IsJisLevel1Kanji(L'弌') || IsDoubleByteChar(L'ｱ'));
}

TEST(NumberText, WritesReals) {
    const struct {
        double value;
        int digits;
        const wchar_t* text;
    } rows[] = {
        {0, 15, L"0"},
        {-0.0, 15, L"0"},
        {12300, 15, L"12300"},
        {-0.5, 15, L"-0.5"},
        {0.1 + 0.2, 15, L"0.3"},
        {0.05, 15, L"0.05"},
        {-0.0015, 15, L"-0.0015"},
        {0.0001, 15, L"0.0001"},
        {1e-5, 15, L"1e-005"},
        {1.25e14, 7, L"125000000000000"},
        {1e15, 15, L"1e+015"},
        {12345678, 7, L"1.234568e+007"},
        {1234566.5, 7, L"1234567"},
        {9.9999999, 7, L"10"},
        {-1.7976931348623157e308, 15, L"-1.79769313486232e+308"},
        {std::numeric_limits<double>::infinity(), 15, L"1.#INF"},
    };
    wchar_t text[kRealTextCapacity];
    for (const auto& row : rows) EXPECT_STREQ(FormatReal(row.value, row.digits, text), row.text);
}

TEST(NumberText, FillsFields) {
    wchar_t field[] = L"#####";
    EXPECT_EQ(FormatIntField(4, field, -12), field + 1);
    EXPECT_STREQ(field, L" -12#");
    FormatIntField(3, field + 1, -98765);
    EXPECT_STREQ(field, L" 765#");
}

}  // namespace
}  // namespace syslayer
