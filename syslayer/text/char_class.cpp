#include "syslayer/text/char_class.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "classlib/win32.h"
#include "syslayer/text/code_page.h"

namespace syslayer {
namespace {

struct UnitRange {
    wchar_t first;
    wchar_t last;
};

struct ClassRange {
    UnitRange units;
    CharClassBits bit;
};

constexpr ClassRange kClassRanges[] = {
    {{0x0000, 0x001F}, kClassControl},
    {{0x0020, 0x002F}, kClassSpaceToSlash},
    {{0x0030, 0x0039}, kClassDigit},
    {{0x003A, 0x0040}, kClassColonToAt},
    {{0x0041, 0x005A}, kClassUpper},
    {{0x005B, 0x0060}, kClassBracketToGrave},
    {{0x0061, 0x007A}, kClassLower},
    {{0x007B, 0x007E}, kClassBraceToTilde},
    {{0xFF01, 0xFF0F}, kClassFullExclamationToSlash},
    {{0xFF10, 0xFF19}, kClassFullDigit},
    {{0xFF1A, 0xFF20}, kClassFullColonToAt},
    {{0xFF21, 0xFF3A}, kClassFullUpper},
    {{0xFF3B, 0xFF40}, kClassFullBracketToGrave},
    {{0xFF41, 0xFF5A}, kClassFullLower},
    {{0xFF5B, 0xFF5E}, kClassFullBraceToTilde},
    {{0xFF61, 0xFF65}, kClassHalfPunctuation},
    {{0xFF66, 0xFF9D}, kClassHalfKatakana},
    {{0xFF9E, 0xFF9F}, kClassHalfMark},
};

/// The class bit of each of the 256 units whose high byte is `page`.
constexpr std::array<std::uint32_t, 256> ClassesOfPage(int page) {
    std::array<std::uint32_t, 256> classes{};
    for (const auto& [units, bit] : kClassRanges) {
        if (units.first >> 8 != page) continue;
        for (int unit = units.first; unit <= units.last; ++unit) classes[unit & 0xFF] = bit;
    }
    return classes;
}

constexpr auto kLatinClasses = ClassesOfPage(0x00);
constexpr auto kWidthFormClasses = ClassesOfPage(0xFF);

constexpr UnitRange kSymbolRanges[] = {
    {0x00A1, 0x00FF}, {0x2000, 0x214F}, {0x2190, 0x245F}, {0x25A0, 0x275F}, {0x3001, 0x303F},
    {0x309B, 0x309F}, {0x30FB, 0x30FF}, {0x4EDD, 0x4EDD}, {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20},
    {0xFF3B, 0xFF40}, {0xFF5B, 0xFF5F}, {0xFFE0, 0xFFE5},
};

constexpr std::wstring_view kComposedKana = L"ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポヴ";

constexpr unsigned kFirstLevel1Kanji = 0x889F;
constexpr unsigned kLastLevel1Kanji = 0x9872;
constexpr unsigned kFirstLevel2Kanji = 0x989F;
constexpr unsigned kLastLevel2Kanji = 0xEAA4;

/// The unit's two bytes in code page 932, lead byte high; 0 when it takes one byte.
unsigned DoubleByteCode(wchar_t unit) {
    char bytes[2];
    if (WideToAnsi(&unit, 1, bytes, sizeof bytes) != sizeof bytes) return 0;
    return static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
}

}  // namespace

bool IsCharInClass(wchar_t unit, std::uint32_t mask) {
    if (unit <= 0xFF) return (kLatinClasses[unit] & mask) != 0;
    return unit >= kWidthFormsPage && (kWidthFormClasses[unit & 0xFF] & mask) != 0;
}

bool IsComposedKana(wchar_t unit) {
    return IsKatakana(unit) && kComposedKana.find(unit) != kComposedKana.npos;
}

bool IsSymbolChar(wchar_t unit) {
    return std::ranges::any_of(kSymbolRanges,
                               [unit](UnitRange range) { return IsInRange(unit, range.first, range.last); });
}

bool IsDoubleByteChar(wchar_t unit) {
    return DoubleByteCode(unit) != 0;
}

bool IsJisNonKanji(wchar_t unit) {
    const unsigned code = DoubleByteCode(unit);
    return code != 0 && code < kFirstLevel1Kanji;
}

bool IsJisLevel1Kanji(wchar_t unit) {
    const unsigned code = DoubleByteCode(unit);
    return code >= kFirstLevel1Kanji && code <= kLastLevel1Kanji;
}

bool IsJisLevel2Kanji(wchar_t unit) {
    const unsigned code = DoubleByteCode(unit);
    return code >= kFirstLevel2Kanji && code <= kLastLevel2Kanji;
}

bool IsLeadByte(char byte) {
    return IsDBCSLeadByte(static_cast<BYTE>(byte)) != FALSE;
}

}  // namespace syslayer
