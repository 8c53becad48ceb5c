// Generates expressions. What an expression becomes depends on its use: a variable is a value or a reference,
// and a call of a member is a call or a target.
#pragma once

#include <cstdint>

#include "engine/compiler/generator/generator_context.h"

namespace engine::compiler {

/// The low half is what such a use of the result variable adds to the flags of its procedure.
enum class ExpressionUse : std::uint32_t {
    Value = 0,
    Argument = kResultAssigned | kResultSet,
    LetTarget = 0x80000000 | kResultAssigned,  ///< Also the variable of a FOR.
    SetTarget = 0x80000000 | kResultSet,
    ForEachVariable = 0x80000000 | kResultAssigned | kResultSet,
};

void GenerateExpressionAs(GeneratorContext& context, const AstExpr& expression, ExpressionUse use);

inline void GenerateExpression(GeneratorContext& context, const AstExpr& expression) {
    GenerateExpressionAs(context, expression, ExpressionUse::Value);
}

inline void GenerateArgument(GeneratorContext& context, const AstExpr& expression) {
    GenerateExpressionAs(context, expression, ExpressionUse::Argument);
}

struct ResolvedVariable {
    NodeKind reference;    ///< The kind of its reference form.
    const NameNode* node;  ///< Null for the result variable.
};

/// Finds where a variable lives, and enters it there on its first use.
ResolvedVariable ResolveVariable(GeneratorContext& context, const AstItem& item);

NodeKind OperatorKind(OperatorCode code);

/// Under OPTION MATCH a LIKE or MATCH whose pattern is a constant has a kind of its own, with the pattern in
/// the node. Returns that kind, or `comparison` as it is.
NodeKind WithConstantPattern(NodeKind comparison, const AstExpr& pattern);

/// Emits a node of such a kind.
void GeneratePatternNode(GeneratorContext& context, NodeKind kind, SourceOffset offset,
                         const AstExpr& pattern);

}  // namespace engine::compiler
