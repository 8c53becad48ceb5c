// The OPTION statements. Each takes effect at once, for the engine and for the rest of the parse, and all
// but SPREADSHEET may stand only once in a unit. `offset` is that of the word OPTION.
#pragma once

#include "engine/compiler/parser/parse_state.h"

namespace engine::compiler {

void OptionExplicit(ParseState& state, SourceOffset offset);
void OptionMatch(ParseState& state, SourceOffset offset);
void OptionCompare(ParseState& state, SourceOffset offset, bool text);
void OptionCompareStrictness(ParseState& state, SourceOffset offset, const TokenValue& number);
void OptionBase(ParseState& state, SourceOffset offset, const TokenValue& number);
void OptionBinary(ParseState& state, SourceOffset offset, const TokenValue& number);
void OptionSpreadsheet(ParseState& state, SourceOffset offset, const TokenValue& number);
/// OPTION DATE, OPTION TIME and OPTION INTERVAL.
void OptionByKeyword(ParseState& state, SourceOffset offset, const TokenValue& name,
                     const TokenValue& number);

}  // namespace engine::compiler
