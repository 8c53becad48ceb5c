// Generates a whole unit: its types, variables and constants, then its procedures, then the statements at the
// level of the module.
#pragma once

#include "engine/compiler/generator/generator_context.h"

namespace engine::compiler {

/// Whether a unit that is to implement a member of its host must define a procedure for it.
inline constinit bool checkMethodUndefined = false;

/// Returns a fragment's expression or the header of a module's body; null when the source has neither.
const Node* GenerateUnitCode(GeneratorContext& context, const AstUnit& unit);

/// `mark` is that of a special procedure, or 0.
const ProcedureHeader& GenerateProcedure(GeneratorContext& context, const AstProc& procedure,
                                         ProcedureFlags mark);

/// The locals, the statements and the end marker behind a header that has just been emitted.
void GenerateProcedureBody(GeneratorContext& context, const AstProc& procedure);

}  // namespace engine::compiler
