// Constant values of compiled code. Their payloads lie in the unit's arena or are static, so a constant owns
// nothing, can be copied as plain words, and is never released.
#pragma once

#include "engine/compiler/generator/generator_context.h"

namespace engine::compiler {

/// The value of a constant, or of a list of which all elements are constant.
ValueRecord BuildConstant(GeneratorContext& context, const AstExpr& constant);

/// Gives the unit the table of its constants that are lists.
void GenerateModuleConstants(GeneratorContext& context, const AstList<AstConst>& constants);

}  // namespace engine::compiler
