// Generates statements. A statement's node goes first, its operands and bodies follow, and each offset in the
// node is filled in when the code has reached the place that it designates.
#pragma once

#include "engine/compiler/generator/generator_context.h"

namespace engine::compiler {

/// A node that is no executable statement generates nothing.
void GenerateStatement(GeneratorContext& context, const AstNode& statement);

void GenerateStatements(GeneratorContext& context, const StatementList& statements);

}  // namespace engine::compiler
