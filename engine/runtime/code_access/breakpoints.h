// A breakpoint is two bits in the kind byte of a statement (source/node_word.h), so it needs no table and
// goes with the code. The statement driver and the image writer mask the bits: marked code runs and is saved
// like any other.
#pragma once

#include <cstdint>

#include "engine/compiler/code/procedure_header.h"
#include "engine/values/source/line_start_table.h"

namespace engine::runtime {

enum class BreakpointMode : std::uint32_t {
    Set = 0,
    Clear = 1,  ///< Leaves the bit of the second form, which means nothing by itself.
    SetSecondForm = 2,
};

/// Any other mode is an error.
void ApplyBreakpointMode(const Node& statement, BreakpointMode mode);

/// The statement that takes a breakpoint for the line: the last that starts on or before it, in the last
/// procedure that does. A header and its END line count as statements, and the first header stands in for the
/// lines above it. It is an error when there is no line table, no code, or no such line.
const Node& StatementOfLine(const compiler::BodyHeader* procedures, const LineStartTable& lineStarts,
                            std::int32_t line);

}  // namespace engine::runtime
