// Syntax trees as one line of text, so that a test can state a whole tree.
//
// Operators and statements are written (name operands...), lists [a b], and what is absent _. A local is %x,
// a module variable $x, a parameter ^x, a procedure or member its bare name, a named object <name>.
#pragma once

#include <string>

#include "engine/compiler/syntax/syntax_tree.h"

namespace test {

std::wstring TreeText(const engine::compiler::AstNode* node);
std::wstring TreeText(const engine::compiler::StatementList& statements);
std::wstring TreeText(const engine::compiler::CompileType& type);

}  // namespace test
