// The evaluators of calls: of a procedure by its name, and of a member of an object, which the node may give
// by name, by an expression, as DEFAULT, or as the compiler has bound it.
#pragma once

#include "engine/runtime/evaluation/evaluate.h"

namespace engine::runtime {

Evaluator EvaluateProcedureCall, EvaluateValueCall, EvaluateMemberCall;
/// A member reference, through which an assignment calls the member.
Evaluator EvaluateMemberTarget;

/// Whether a call, ProcedureCall to DefaultCall, would find what it calls.
bool HasCallee(const Node& call);

}  // namespace engine::runtime
