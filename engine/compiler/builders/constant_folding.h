// Evaluation at compile time. It uses the run time's own operators and conversions, so a folded expression
// has the value that it would have had, and an engine error that it raises becomes the compile error.
#pragma once

#include <cstdint>

#include "engine/compiler/parser/parse_state.h"

namespace engine::compiler {

/// Leaves the operator's result in `left` and ends `right`. False, with nothing done, for IS, ":" and "::".
bool FoldOperator(OperatorCode code, AstConstant& left, AstConstant& right);
void FoldPrefixOperator(OperatorCode code, AstConstant& operand);
void FoldConversion(AstConstant& operand, const CompileType& type);

/// The expression as a constant, which it must be.
AstConstant* RequireConstant(SourceOffset offset, AstExpr* expression);

/// The value of a number token, rounded.
std::int32_t EvalConstInt(const TokenValue& number);

// These two use the constant up.
std::int32_t EvalConstIntNode(ParseState& state, AstConstant& constant);
const CountedString* EvalConstString(ParseState& state, AstConstant& constant);

/// Replaces the constant's value by its text.
AstConstant* ConvertConstantToText(ParseState& state, AstConstant* constant);

}  // namespace engine::compiler
