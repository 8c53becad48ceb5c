// The operands that stand for objects: registered names, WITH objects, SELF, "@" paths, and bracketed items.
#pragma once

#include "engine/runtime/evaluation/evaluate.h"
#include "engine/values/conversion/object_conversions.h"

namespace engine::runtime {

Evaluator EvaluateNamedObject, EvaluateMissingObject, EvaluateMemberChain;

/// Evaluates the operand at the cursor, which has to give an object, a named object or a structure.
ObjectPtr EvaluateObject(const Node*& cursor);

/// The object of a member call. The cursor is behind the node, and moves past the object's expression if any.
ObjectPtr EvaluateDesignator(const compiler::NamedObjectNode& node, const Node*& cursor);

}  // namespace engine::runtime
