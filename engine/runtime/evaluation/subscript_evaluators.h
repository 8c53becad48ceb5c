// Subscripts, for reading, for writing and for passing by reference.
//
// A subscript can run code that resizes or replaces its container. So the subscripts of a variable are
// evaluated first, and the variable is looked at only then: no container is copied to keep it safe.
#pragma once

#include "engine/runtime/evaluation/evaluate.h"

namespace engine::runtime {

/// The result may borrow from a variable. It also reads the element that a SubscriptRef node refers to.
Evaluator EvaluateSubscript;
/// A reference that carries its subscripts; they are applied whenever it is used.
Evaluator EvaluateSubscriptReference;
Evaluator EvaluateAssocConstructor;

/// Assigns to the element that a SubscriptRef node names, and returns the node behind it. The value is
/// resolved, carries its assignment kind, and borrows from no variable.
const Node* __fastcall AssignToElement(const Node& target, ValueRecord& value);

}  // namespace engine::runtime
