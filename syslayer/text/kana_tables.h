// The facts about kana from which the width and folding tables are computed at compile time.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "syslayer/text/char_class.h"

namespace syslayer::detail {

/// Distance from a printable ASCII character to its full-width form.
inline constexpr int kFullWidthDistance = L'Ａ' - L'A';

/// The full-width forms of the half-width kana block, in its order.
inline constexpr wchar_t kFirstHalfKana = L'｡';
inline constexpr std::wstring_view kFullWidthOfHalfKana =
    L"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    L"ハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
static_assert(kFullWidthOfHalfKana.size() == kHalfSemiVoicedMark - kFirstHalfKana + 1);

constexpr wchar_t WidenHalfKana(wchar_t unit) {
    return kFullWidthOfHalfKana[unit - kFirstHalfKana];
}

/// The page U+30xx holds Japanese punctuation and all full-width kana.
constexpr bool IsInKanaPage(wchar_t unit) {
    return unit >> 8 == 0x30;
}

inline constexpr std::uint8_t kTakesVoicedMark = 1;
inline constexpr std::uint8_t kTakesSemiVoicedMark = 2;

/// Which marks each unit of the kana page takes. The voiced form is the next code point, the
/// semi-voiced form the one after it.
inline constexpr auto kMarkTable = [] {
    std::array<std::uint8_t, 256> table{};
    for (wchar_t kana : std::wstring_view{L"かきくけこさしすせそたちつてとはひふへほゝ"
                                          L"カキクケコサシスセソタチツテトハヒフヘホヽ"}) {
        table[kana & 0xFF] |= kTakesVoicedMark;
    }
    for (wchar_t kana : std::wstring_view{L"はひふへほハヒフヘホ"})
        table[kana & 0xFF] |= kTakesSemiVoicedMark;
    return table;
}();

constexpr wchar_t Compose(wchar_t kana, wchar_t mark) {
    if (!IsInKanaPage(kana)) return 0;
    const std::uint8_t takes = kMarkTable[kana & 0xFF];
    if (mark == kVoicedMark || mark == kHalfVoicedMark) {
        if (kana == L'ウ') return L'ヴ';
        return takes & kTakesVoicedMark ? static_cast<wchar_t>(kana + 1) : 0;
    }
    const bool semiVoiced = mark == kSemiVoicedMark || mark == kHalfSemiVoicedMark;
    return semiVoiced && (takes & kTakesSemiVoicedMark) ? static_cast<wchar_t>(kana + 2) : 0;
}

}  // namespace syslayer::detail
