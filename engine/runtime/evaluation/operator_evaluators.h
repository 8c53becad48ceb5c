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

/// For each comparison, a bit for each order that satisfies it: from the lowest, less, equal and greater.
inline constexpr std::uint8_t kAcceptedOrders[] = {0b010, 0b101, 0b001, 0b011, 0b110, 0b100};

/// Whether a comparison, Equal to Greater, holds for operands in that order.
constexpr bool Satisfies(NodeKind comparison, std::int32_t order) {
    return (kAcceptedOrders[ToIndex(comparison) - ToIndex(NodeKind::Equal)] >> (order + 1) & 1) != 0;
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

/// What all six comparisons do first. The result is the order, as an integer.
struct Ordering {
    [[gnu::always_inline]] static bool TryPlain(ValueRecord& out, const ValueRecord& left,
                                                const ValueRecord& right) {
        std::int32_t order;
        if (!TryPlainCompare(left, right, order)) return false;
        out.SetInt32(order);
        return true;
    }
    static void Apply(ValueRecord& left, ValueRecord& right);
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
[[gnu::always_inline]] inline void ApplyBinary(const Node*& cursor, ValueRecord& out) {
    const Node& node = *std::exchange(cursor, compiler::Behind(*cursor));
    const ValueRecord& left = ReadOperand(cursor, out);
    if (const ValueRecord* right = ReadLeaf(cursor)) {
        if (!Operator::TryPlain(out, left, *right)) [[unlikely]]
            ApplyToCopies(node, Operator::Apply, out, left, *right);
        return;
    }

    if (&left != &out) CopyOperand(out, left);
    if (out.type.BorrowsPayload()) [[unlikely]]
        HoldLeftOperand(node, out, *cursor);
    ValueHolder right;
    cursor = Dispatch(*cursor, right);
    if (!Operator::TryPlain(out, out, right)) [[unlikely]]
        ApplyToTemporaries(node, Operator::Apply, out, right);
}

template <class Operator>
const Node* __fastcall EvaluateBinary(const Node& node, ValueRecord& out) {
    const Node* cursor = &node;
    ApplyBinary<Operator>(cursor, out);
    return cursor;
}

/// The truth of the operand at the cursor. A comparison, which most conditions are, takes no call, and
/// neither does a NOT in front of another operand.
[[gnu::always_inline]] inline bool EvaluateCondition(const Node*& cursor) {
    // A failure to find the truth is placed at the condition, the NOT included, as the NOT itself places it.
    const Node& condition = *cursor;
    const NodeKind kind = condition.word.ExpressionKind();
    ValueHolder value;
    if (IsKindBetween(kind, NodeKind::Equal, NodeKind::Greater)) {
        ApplyBinary<Ordering>(cursor, value);
        return Satisfies(kind, value.int32);
    }
    const bool negated = kind == NodeKind::Not;
    if (negated) cursor = compiler::Behind(condition);
    EvaluateOperand(cursor, value);
    if (value.Is(TypeCode::Boolean)) [[likely]]
        return (value.int8 != 0) != negated;
    MarkRunning(condition);
    return (!value.IsNil() && ValueIsTrue(value)) != negated;
}

template <void Operation(ValueRecord&)>
const Node* __fastcall EvaluateUnary(const Node& node, ValueRecord& out) {
    const Node* cursor = compiler::Behind(node);
    EvaluateOperand(cursor, out);
    MarkRunning(node);
    Operation(out);
    return cursor;
}

Evaluator EvaluateComparison, EvaluateNot, EvaluateAndOr, EvaluateConversion, EvaluateConstantPattern;

}  // namespace engine::runtime
