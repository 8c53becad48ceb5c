// A macro raises an error by handing over an error object, whose RAISE member does the work.
#pragma once

#include "engine/values/record/value_record.h"

namespace engine {

/// The RAISE statement: calls the RAISE member of the expression's value, or without one raises the error
/// that was caught last.
[[noreturn]] void ExecuteRaise(const Node* expression);
/// The same for an operand that has been evaluated.
[[noreturn]] void RaiseErrorObject(const ValueRecord& value);

}  // namespace engine
