// Spreadsheet cell references: B7 and $B$7, or R7C2, R[-1]C and the row-only and column-only R7 and C2.
// The notation decides which form is tried first. The A1 notation gives up on a column letter without a row,
// so that R and C stay names there, and R[-1]C needs the R1C1 notation.
#pragma once

#include "engine/compiler/syntax/expressions.h"

namespace engine::compiler {

enum class CellNotation { A1, R1C1 };

/// Answers the end of the reference that `start` begins with and fills `address`, or answers null.
const wchar_t* RecognizeCellReference(const wchar_t* start, CellNotation notation, CellAddress& address);

}  // namespace engine::compiler
