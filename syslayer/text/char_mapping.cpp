#include "syslayer/text/char_mapping.h"

#include <array>

#include "syslayer/text/kana_tables.h"

namespace syslayer {
namespace {

struct WidthPair {
    wchar_t half;
    wchar_t full;
};

/// ASCII characters whose full-width partner in Japanese text is not the one at the usual distance.
constexpr WidthPair kIrregularAscii[] = {
    {L' ', 0x3000}, {L'"', 0x201D}, {L'\'', 0x2019}, {L'\\', 0xFFE5}, {L'~', 0xFFE3},
};

/// Katakana without a half-width form of their own, and the nearest sound.
constexpr WidthPair kNearestHalfKana[] = {
    {L'ﾜ', L'ヮ'}, {L'ｲ', L'ヰ'}, {L'ｴ', L'ヱ'}, {L'ｶ', L'ヵ'}, {L'ｹ', L'ヶ'},
};

constexpr auto kFullWidthOfAscii = [] {
    std::array<wchar_t, 0x80> table{};
    for (wchar_t unit = 0; unit < table.size(); ++unit) {
        table[unit] = ShiftIf(IsInRange(unit, L'!', L'~'), unit, detail::kFullWidthDistance);
    }
    for (const auto [half, full] : kIrregularAscii) table[half] = full;
    return table;
}();

constexpr auto kHalfWidthOfKanaPage = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t low = 0; low < table.size(); ++low) table[low] = 0x3000 | low;
    table[0] = L' ';
    for (wchar_t half = detail::kFirstHalfKana; half <= kHalfSemiVoicedMark; ++half) {
        const wchar_t full = detail::WidenHalfKana(half);
        table[full & 0xFF] = half;
        for (const wchar_t mark : {kHalfVoicedMark, kHalfSemiVoicedMark}) {
            if (const wchar_t composed = detail::Compose(full, mark))
                table[composed & 0xFF] = PackUnits(half, mark);
        }
    }
    for (const auto [half, full] : kNearestHalfKana) table[full & 0xFF] = half;
    return table;
}();

}  // namespace

std::uint32_t ToHalfWidthChar(wchar_t unit) {
    if (IsAsciiChar(unit)) return unit;
    if (detail::IsInKanaPage(unit)) return kHalfWidthOfKanaPage[unit & 0xFF];
    if (IsFullWidthAscii(unit)) return unit - detail::kFullWidthDistance;
    for (const auto [half, full] : kIrregularAscii) {
        if (unit == full) return half;
    }
    return unit;
}

wchar_t ToFullWidthChar(std::uint32_t unitAndNext) {
    const wchar_t unit = FirstUnit(unitAndNext);
    if (IsAsciiChar(unit)) return kFullWidthOfAscii[unit];
    if (!IsHalfKana(unit)) return unit;
    const wchar_t full = detail::WidenHalfKana(unit);
    const wchar_t next = SecondUnit(unitAndNext);
    const wchar_t composed = IsHalfMark(next) ? detail::Compose(full, next) : 0;
    return composed != 0 ? composed : full;
}

wchar_t ComposeKana(wchar_t kana, wchar_t mark) {
    return detail::Compose(kana, mark);
}

}  // namespace syslayer
