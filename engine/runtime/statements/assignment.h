// An assignment evaluates its value once, resolves it and makes it its own, and then assigns it to each
// target. It is the commonest statement by far, so the driver runs its usual case, a scalar, without a call.
#pragma once

#include "engine/runtime/evaluation/subscript_evaluators.h"

namespace engine::runtime {

/// Assigns the value, as it was evaluated, to the statement's targets from `target` on.
void AssignToTargets(const compiler::SpanNode& statement, const Node* target, ValueRecord& value,
                     DispatchKind kind);

/// For a value that is resolved and carries its assignment kind. Returns the node behind the target.
const Node* __fastcall AssignToTarget(const Node& target, ValueRecord& value);

/// Runs a LET whose value is a concatenation. False, with nothing done, unless that starts with a string
/// variable.
bool TryAssignJoinedText(const compiler::SpanNode& statement);

[[gnu::always_inline]] inline const Node* AssignScalar(const Node& target, ValueRecord& value) {
    const NodeKind kind = target.word.ExpressionKind();
    const Node* next = &target;
    if (IsVariable(kind) && TryStoreScalar(Referent(ReadVariable(next, NodeKind::ParameterRef)), value))
        [[likely]] {
        return next;
    }
    return kind == NodeKind::SubscriptRef ? AssignToElement(target, value) : AssignToTarget(target, value);
}

/// Runs a LET, and returns the node behind it.
[[gnu::always_inline]] inline const Node* RunAssignInline(const compiler::SpanNode& statement) {
    const Node* cursor = Behind(statement);
    if (cursor->word.ExpressionKind() == NodeKind::Concatenate && TryAssignJoinedText(statement)) {
        return statement.End();
    }

    ValueHolder value;
    EvaluateOperand(cursor, value);
    if (value.type.Has(kPointerBit | kExpressionBit)) {
        AssignToTargets(statement, cursor, value, DispatchKind::Put);
        return statement.End();
    }
    value.assignKind = DispatchKind::Put;
    do cursor = AssignScalar(*cursor, value);
    while (cursor < statement.End());
    return cursor;
}

}  // namespace engine::runtime
