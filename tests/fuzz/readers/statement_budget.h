// A mutated macro may loop for ever, and the engine has no limit of its own. So this process counts
// statements, by putting a handler of its own into every entry of the engine's table.
#pragma once

#include "engine/compiler/code/procedure_header.h"

namespace fuzz {

/// Lets so many more statements run. Every later one raises "interrupted", and so does a DO or FOR with
/// nothing but assignments in its body, whose passes could not be counted.
void AllowStatements(int count);

/// False when a procedure has nothing but assignments. Its calls could not be counted, and a sort goes on for
/// as long as its comparison asks for exchanges.
bool AreCallsCountable(const engine::compiler::BodyHeader* chain);

}  // namespace fuzz
