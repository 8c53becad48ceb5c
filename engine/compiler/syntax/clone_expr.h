// Deep copies of expressions. Names, texts and declarations are shared, since nothing changes them.
#pragma once

#include "engine/compiler/syntax/syntax_tree.h"

namespace engine::compiler {

/// Null gives null. Raises when the expression is too deep for the stack.
AstExpr* CloneExpr(SyntaxTree& tree, const AstExpr* expression);

/// A constant at another place, with a value of its own.
AstConstant* CopyConstant(SyntaxTree& tree, SourceOffset offset, const AstConstant& constant);

}  // namespace engine::compiler
