// An argument for a parameter AS EXPRESSION is passed as its node. Each use evaluates it anew, in the frame,
// the WITH blocks, the options and the environment of the call that passed it.
#pragma once

#include "engine/values/record/value_record.h"

namespace engine::runtime {

/// `out` comes in nil.
void EvaluateDeferredExpression(const ExpressionPayload& expression, ValueRecord& out);

/// Whether the call that a deferred expression consists of would find its target. Nothing is called, though
/// the call's object and name are evaluated. Any other value or expression is a type mismatch.
bool IsDeferredCallable(const ValueRecord& value);

/// Resolves expressions and references in place. False, with no error pending, when that finds no such
/// element or fails with a search or a constraint error; other errors are raised.
bool GuardedEvaluate(ValueRecord& value);

}  // namespace engine::runtime
