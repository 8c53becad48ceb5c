// Literals, operators, conversions and points. An operator or a conversion whose operands are constants is
// folded at once, into its first operand's node, unless the options forbid it.
#pragma once

#include "engine/compiler/builders/fragments.h"
#include "engine/compiler/parser/parse_state.h"

namespace engine::compiler {

AstConstant* MakeNil(ParseState& state, SourceOffset offset);
AstConstant* MakeBoolean(ParseState& state, SourceOffset offset, bool truth);
/// The text belongs to the tree.
AstConstant* MakeString(ParseState& state, SourceOffset offset, const CountedString* text);
AstConstant* MakeLiteral(ParseState& state, const TokenValue& literal);
/// The number after "&", which ends the scanner's reading of such numbers.
AstConstant* MakePrefixedNumber(ParseState& state, SourceOffset offset, const TokenValue& number);

AstExpr* MakeOperatorNode(ParseState& state, AstExpr* left, SourceOffset offset, OperatorCode code,
                          AstExpr* right);
AstExpr* MakeUnaryNode(ParseState& state, SourceOffset offset, OperatorCode code, AstExpr* operand);
AstExpr* MakePercent(ParseState& state, AstExpr* operand, SourceOffset offset);
/// A comparison whose left side is a copy of the subject of the enclosing FEXP.
AstExpr* MakeShorthand(ParseState& state, SourceOffset offset, OperatorCode code, AstExpr* right);
AstExpr* MakeConversion(ParseState& state, AstExpr* operand, SourceOffset offset, const CompileType& type);

struct PointForm {
    bool relative;
    bool polar;
};

AstExpr* MakePoint(ParseState& state, SourceOffset offset, PointForm form, AstExpr* first, AstExpr* second,
                   const ThirdComponent& third);

}  // namespace engine::compiler
