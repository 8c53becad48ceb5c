#include "syslayer/text/text_compare.h"

#include <cwchar>

#include "syslayer/text/char_mapping.h"

namespace syslayer {
namespace {

constexpr unsigned kAllModeBits = kIgnoreCase | kIgnoreWidth | kIgnoreKanaType;

/// The next character of `text` as the mode sees it. Steps over it, unless it is the terminator.
wchar_t TakeNormalized(const wchar_t*& text, unsigned mode) {
    if (*text == 0) return 0;
    wchar_t unit = *text++;
    if (mode & kIgnoreCase) unit = FullWidthToLower(ToLowerChar(unit));
    if (mode & kIgnoreWidth) {
        const NormalizedUnit normalized = NormalizeForCompare(unit, *text);
        unit = normalized.unit;
        if (normalized.consumedNext) ++text;
    }
    return mode & kIgnoreKanaType ? HiraganaToKatakana(unit) : unit;
}

}  // namespace

NormalizedUnit NormalizeForCompare(wchar_t unit, wchar_t next) {
    const wchar_t full = ToFullWidthChar(unit);
    const wchar_t composed = ComposeKana(full, next);
    return composed != 0 ? NormalizedUnit{composed, true} : NormalizedUnit{full, false};
}

int CompareTextByMode(const wchar_t* a, const wchar_t* b, unsigned mode) {
    if (mode == 0 || mode > kAllModeBits) return std::wcscmp(a, b);
    for (;;) {
        // Equal ASCII units are equal in every mode and never take a mark.
        while (*a == *b && *a != 0 && IsAsciiChar(*a)) ++a, ++b;
        const wchar_t left = TakeNormalized(a, mode);
        const wchar_t right = TakeNormalized(b, mode);
        if (left != right) return left < right ? -1 : 1;
        if (left == 0) return 0;
    }
}

}  // namespace syslayer
