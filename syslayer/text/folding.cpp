#include "syslayer/text/folding.h"

#include <array>

#include "syslayer/text/kana_tables.h"

namespace syslayer {
namespace {

constexpr wchar_t kFullWidthYen = 0xFFE5;

constexpr auto kFoldedWidthForms = [] {
    std::array<wchar_t, 256> table{};
    for (std::size_t low = 0; low < table.size(); ++low) {
        const auto unit = static_cast<wchar_t>(kWidthFormsPage | low);
        if (IsFullWidthAscii(unit)) {
            table[low] = detail::UpperAscii(static_cast<wchar_t>(unit - detail::kFullWidthDistance));
        } else {
            table[low] = IsHalfKatakana(unit) || IsHalfMark(unit) ? detail::WidenHalfKana(unit) : unit;
        }
    }
    for (const wchar_t unfolded : {L'＂', L'＇', L'＼', L'｀'}) table[unfolded & 0xFF] = unfolded;
    table[kFullWidthYen & 0xFF] = L'\\';
    return table;
}();

}  // namespace

wchar_t detail::FoldNonAscii(wchar_t unit) {
    if (unit >= kWidthFormsPage) return kFoldedWidthForms[unit & 0xFF];
    switch (unit) {
        case L'’': return L'\'';
        case L'”': return L'"';
        case L'\u3000': return L' ';
        case L'、': return L',';
        case L'。': return L'｡';
        case L'「': return L'｢';
        case L'」': return L'｣';
        default: return unit;
    }
}

std::size_t FoldIdentifier(wchar_t* target, const wchar_t* source) {
    std::size_t length = 0;
    while (*source != 0) {
        wchar_t folded = FoldChar(*source++);
        if (const wchar_t composed = detail::Compose(folded, *source)) {
            folded = composed;
            ++source;
        }
        target[length++] = folded;
    }
    target[length] = 0;
    return length;
}

}  // namespace syslayer
