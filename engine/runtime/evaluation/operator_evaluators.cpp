#include "engine/runtime/evaluation/operator_evaluators.h"

#include "engine/values/assignment/coercion.h"
#include "engine/values/pattern/like_operator.h"

namespace engine::runtime {

using namespace compiler;

void ApplyToTemporaries(const Node& node, BinaryOperation* operation, ValueRecord& out, ValueRecord& right) {
    MarkRunning(node);
    if (IsPlainReference(out)) CopyValue(out, *out.reference.target);
    // The operation resolves its left operand first, and that may run code.
    if (out.type.IsIndirect()) HoldValue(right);
    operation(out, right);
}

void ApplyToCopies(const Node& node, BinaryOperation* operation, ValueRecord& out, const ValueRecord& left,
                   const ValueRecord& right) {
    if (&left != &out) CopyValue(out, left);
    ValueHolder rightCopy;
    CopyValue(rightCopy, right);
    ApplyToTemporaries(node, operation, out, rightCopy);
}

void HoldLeftOperand(const Node& node, ValueRecord& left, const Node& right) {
    if (left.type.Has(kReferenceBit) || !MayRunCode(right)) return;
    MarkRunning(node);
    HoldValue(left);
}

void Ordering::Apply(ValueRecord& left, ValueRecord& right) {
    const std::int32_t order = DispatchCompare(left, right);
    ReleaseValueIfOwned(left);
    left.SetInt32(order);
}

const Node* __fastcall EvaluateComparison(const Node& node, ValueRecord& out) {
    const Node* cursor = &node;
    ApplyBinary<Ordering>(cursor, out);
    out.SetBoolean(Satisfies(node.word.ExpressionKind(), out.int32));
    return cursor;
}

const Node* __fastcall EvaluateNot(const Node& node, ValueRecord& out) {
    const Node* cursor = Behind(node);
    out.SetBoolean(!EvaluateCondition(cursor));
    return cursor;
}

const Node* __fastcall EvaluateAndOr(const Node& node, ValueRecord& out) {
    const auto& pair = As<SpanNode>(node);
    // A left operand of this truth is the result.
    const bool decisive = node.word.ExpressionKind() == NodeKind::Or;
    const Node* cursor = Behind(pair);
    out.SetBoolean(EvaluateCondition(cursor) == decisive ? decisive : EvaluateCondition(cursor));
    return pair.End();
}

const Node* __fastcall EvaluateConversion(const Node& node, ValueRecord& out) {
    const auto& conversion = As<ConvertNode>(node);
    const Node* cursor = Behind(conversion);
    EvaluateResolved(cursor, out);
    MarkRunning(node);
    CoerceToDeclaredType(out, conversion.type);
    return conversion.End();
}

const Node* __fastcall EvaluateConstantPattern(const Node& node, ValueRecord& out) {
    const auto& pattern = As<PatternNode>(node);
    const Node* cursor = Behind(pattern);
    EvaluateOperand(cursor, out);
    MarkRunning(node);
    SetVerdict(out, pattern.search && MatchPrecompiledLike(out, *pattern.search));
    return cursor;
}

}  // namespace engine::runtime
