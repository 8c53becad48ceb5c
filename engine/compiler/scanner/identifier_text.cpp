/*
 * Judges whether a text is an identifier by folding its characters before testing them against the
 * header's classes; the stricter form first turns away A1 cell references.
 */
#include "engine/compiler/scanner/identifier_text.h"

#include <algorithm>
#include <string_view>

#include "engine/compiler/scanner/cell_reference.h"
#include "syslayer/text/folding.h"

namespace engine::compiler {

bool IsIdentifierText(const wchar_t* text) {
    return IsIdentifierStart(syslayer::FoldChar(*text)) &&
           std::ranges::all_of(std::wstring_view{text}, IsIdentifierPart, syslayer::FoldChar);
}

bool IsIdentifierNotCell(const wchar_t* text) {
    CellAddress address;
    return !RecognizeCellReference(text, CellNotation::A1, address) && IsIdentifierText(text);
}

}  // namespace engine::compiler
