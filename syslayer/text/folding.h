// Folding gives every spelling of a name one form, so that names match regardless of letter case, of
// full or half width, and of whether a sound mark is written apart: letters become upper-case ASCII,
// katakana full-width and composed. Hiragana and katakana stay different.
#pragma once

#include <cstddef>

#include "syslayer/text/char_class.h"
#include "syslayer/text/string_algorithms.h"

namespace syslayer {

namespace detail {
wchar_t FoldNonAscii(wchar_t unit);
}

inline wchar_t FoldChar(wchar_t unit) {
    return IsAsciiChar(unit) ? detail::UpperAscii(unit) : detail::FoldNonAscii(unit);
}

/// Folds terminated text and returns the units written before the terminator. The result is never
/// longer than the source, and `target` may be the source itself.
std::size_t FoldIdentifier(wchar_t* target, const wchar_t* source);

}  // namespace syslayer
