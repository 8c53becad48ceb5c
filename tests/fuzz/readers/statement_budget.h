// A mutated macro may loop for ever, and the engine has no limit of its own. So this process counts steps:
// statements, and evaluations of operands that are not leaves. It puts a handler of its own into every entry
// of the engine's two tables.
#pragma once

#include "engine/compiler/code/procedure_header.h"

namespace fuzz {

/// Lets so many more steps run. Every later one raises "interrupted", and so does a DO or FOR whose passes
/// could not be counted: one with nothing in its body but assignments of leaves.
void AllowSteps(int count);

/// False when a procedure has nothing but assignments of leaves. Its calls could not be counted, and a sort
/// goes on for as long as its comparison asks for exchanges.
bool AreCallsCountable(const engine::compiler::BodyHeader* chain);

}  // namespace fuzz
