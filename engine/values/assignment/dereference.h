// One step from an indirect value to what it stands for: an object's default property, an expression's
// result, a reference's target, a member's value. ResolveValue and its kin (value_ops.h) repeat it.
//
// The result may borrow from a variable, but never from something that the step itself has released.
#pragma once

#include "engine/values/record/value_record.h"

namespace engine {

/// In place. False when a reference's subscripts select nothing.
bool DereferenceValue(ValueRecord& value);

/// Overwrites `result` with the expression's value, which may be indirect in its turn.
void EvaluateExpression(const ExpressionPayload& expression, ValueRecord& result);

}  // namespace engine
