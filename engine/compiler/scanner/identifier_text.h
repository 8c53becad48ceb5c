// What an identifier is made of: letters, digits, "_", "?" and every character above U+00FF, in any width.
// It does not start with a digit.
#pragma once

#include "syslayer/text/char_class.h"

namespace engine::compiler {

constexpr bool IsIdentifierStart(wchar_t folded) {
    constexpr wchar_t kLastLatin1 = 0xFF;
    return syslayer::IsAsciiLetter(folded) || folded == L'_' || folded == L'?' || folded > kLastLatin1;
}

constexpr bool IsIdentifierPart(wchar_t folded) {
    return IsIdentifierStart(folded) || syslayer::IsAsciiDigitW(folded);
}

/// Whether a NUL-terminated text has the form of an identifier. A keyword has.
bool IsIdentifierText(const wchar_t* text);

/// As IsIdentifierText, but false for a text that reads as a cell reference in the A1 notation.
bool IsIdentifierNotCell(const wchar_t* text);

}  // namespace engine::compiler
