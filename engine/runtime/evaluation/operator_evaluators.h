// The evaluators of the operators. Each binary operator is a pair of functions: a short cut for integers and
// reals, which only reads its operands and so can be given variables as they lie, and the general operation,
// which works in place on temporaries.
#pragma once

#include "engine/runtime/evaluation/evaluate.h"
#include "engine/values/operators/arithmetic.h"
#include "engine/values/operators/comparison.h"

namespace engine::runtime {

/// Leaves its result in the left operand.
using BinaryOperation = void(ValueRecord& left, ValueRecord& right);

/// Replaces an operand by the result of a test.
inline void SetVerdict(ValueRecord& out, bool verdict) {
    ReleaseValueIfOwned(out);
    out.SetBoolean(verdict);
}

/// Whether a comparison, Equal to Greater, holds for operands in that order.
constexpr bool Satisfies(NodeKind comparison, std::int32_t order) {
    switch (comparison) {
        case NodeKind::Equal: return order == 0;
        case NodeKind::NotEqual: return order != 0;
        case NodeKind::Less: return order < 0;
        case NodeKind::LessEqual: return order <= 0;
        case NodeKind::GreaterEqual: return order >= 0;
        default: return order > 0;
    }
}

template <ArithmeticOperator Op>
struct Arithmetic {
    [[gnu::always_inline]] static bool TryPlain(ValueRecord& out, const ValueRecord& left,
                                                const ValueRecord& right) {
        return TryPlainArithmetic<Op>(out, left, right);
    }
    static void Apply(ValueRecord& left, ValueRecord& right) { DispatchArithmetic<Op>(left, right); }
};

/// DIV and MOD. The short cut leaves the divisors that can fail to the general operation.
template <std::int32_t OnIntegers(std::int32_t, std::int32_t), BinaryOperation InGeneral>
struct Division {
    [[gnu::always_inline]] static bool TryPlain(ValueRecord& out, const ValueRecord& left,
                                                const ValueRecord& right) {
        if (!AreBothInt32(left, right) || right.int32 <= 0) return false;
        out.SetInt32(OnIntegers(left.int32, right.int32));
        return true;
    }
    static constexpr BinaryOperation* Apply = InGeneral;
};

template <class OnIntegers, BinaryOperation InGeneral>
struct Bitwise {
    [[gnu::always_inline]] static bool TryPlain(ValueRecord& out, const ValueRecord& left,
                                                const ValueRecord& right) {
        if (!AreBothInt32(left, right)) return false;
        out.SetInt32(OnIntegers{}(left.int32, right.int32));
        return true;
    }
    static constexpr BinaryOperation* Apply = InGeneral;
};

template <NodeKind Kind>
struct Comparison {
    [[gnu::always_inline]] static bool TryPlain(ValueRecord& out, const ValueRecord& left,
                                                const ValueRecord& right) {
        std::int32_t order;
        if (!TryPlainCompare(left, right, order)) return false;
        out.SetBoolean(Satisfies(Kind, order));
        return true;
    }
    static void Apply(ValueRecord& left, ValueRecord& right) {
        SetVerdict(left, Satisfies(Kind, DispatchCompare(left, right)));
    }
};

/// An operator without a short cut.
template <BinaryOperation InGeneral>
struct General {
    static constexpr bool TryPlain(ValueRecord&, const ValueRecord&, const ValueRecord&) { return false; }
    static constexpr BinaryOperation* Apply = InGeneral;
};

/// An operation that answers yes or no.
template <auto Test>
void ApplyTest(ValueRecord& left, ValueRecord& right) {
    SetVerdict(left, Test(left, right));
}

/// Applies the operation to `out` and `right`, with the operator's node under evaluation.
void ApplyToTemporaries(const Node& node, BinaryOperation* operation, ValueRecord& out, ValueRecord& right);
/// The same for operands that must stay as they are. `left` may be `out`.
void ApplyToCopies(const Node& node, BinaryOperation* operation, ValueRecord& out, const ValueRecord& left,
                   const ValueRecord& right);
/// Holds the left operand if evaluating the right one could take its payload away.
void HoldLeftOperand(const Node& node, ValueRecord& left, const Node& right);

template <class Operator>
const Node* __fastcall EvaluateBinary(const Node& node, ValueRecord& out) {
    const Node* cursor = compiler::Behind(node);
    const ValueRecord& left = ReadOperand(cursor, out);
    if (const ValueRecord* right = ReadLeaf(cursor)) {
        if (!Operator::TryPlain(out, left, *right)) ApplyToCopies(node, Operator::Apply, out, left, *right);
        return cursor;
    }

    if (&left != &out) CopyValue(out, left);
    if (out.type.BorrowsPayload()) HoldLeftOperand(node, out, *cursor);
    ValueHolder right;
    cursor = Dispatch(*cursor, right);
    if (!Operator::TryPlain(out, out, right)) ApplyToTemporaries(node, Operator::Apply, out, right);
    return cursor;
}

template <void Operation(ValueRecord&)>
const Node* __fastcall EvaluateUnary(const Node& node, ValueRecord& out) {
    const Node* cursor = compiler::Behind(node);
    EvaluateOperand(cursor, out);
    MarkRunning(node);
    Operation(out);
    return cursor;
}

/// AND when `Decisive` is false, OR when it is true: a left operand of that truth is the result.
template <bool Decisive>
const Node* __fastcall EvaluateShortCircuit(const Node& node, ValueRecord& out) {
    const auto& pair = compiler::As<compiler::SpanNode>(node);
    const Node* cursor = Behind(pair);
    out.SetBoolean(EvaluateCondition(cursor) == Decisive ? Decisive : EvaluateCondition(cursor));
    return pair.End();
}

Evaluator EvaluateConversion, EvaluateConstantPattern;

}  // namespace engine::runtime
