// Expressions are evaluated by walking their nodes. An evaluator takes its node and a value that is nil,
// leaves its result there and returns the node behind its operands. The caller owns the result, also after an
// error.
//
// A result may still be indirect, and may borrow its payload from a variable. Running macro code can change
// any variable, so whoever keeps a borrowed value while it evaluates something else holds it first
// (HoldValue).
//
// Most operands are leaves, a local or a constant. Those are read where they lie, without a call or a copy.
// And the node under evaluation matters only to errors, so an evaluator names its node (MarkRunning) just
// before a step that can fail, rather than whenever it gains control.
#pragma once

#include <array>

#include "engine/runtime/evaluation/variables.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/record/value_ops.h"

namespace engine::runtime {

using Evaluator = const Node* __fastcall(const Node& node, ValueRecord& out);

/// By the kind without its expression bit. A kind that is no expression has an entry that raises.
extern const std::array<Evaluator*, NodeWord::kExpressionBit> ExpressionEvaluatorTable;

inline void MarkRunning(const Node& node) {
    RunningCode().node = &node;
}

[[gnu::always_inline]] inline const Node* Dispatch(const Node& node, ValueRecord& out) {
    CheckStackLimit();
    return ExpressionEvaluatorTable[node.word.KindByte() % NodeWord::kExpressionBit](node, out);
}

/// Evaluates an expression in the current frame, with its node as the one under evaluation.
inline const Node* EvaluateNode(const Node& node, ValueRecord& out) {
    MarkRunning(node);
    return Dispatch(node, out);
}

/// CopyValue for a value that has probably just been written. A number is moved at the width at which it was
/// stored, since the processor has to wait for a narrow store to finish before it can serve a wider load.
[[gnu::always_inline]] inline void CopyOperand(ValueRecord& target, const ValueRecord& source) {
    const TypeWord type = source.type.Without(kOwnedBit | kVariableMask);
    if (type.Code() <= TypeCode::Real4) [[likely]] {
        target.Set(type, source.int32);
    } else if (type.Is(TypeCode::Real8)) {
        target.SetReal8(source.real8);
    } else {
        CopyValue(target, source);
    }
}

/// The commonest store: of a value without a pointer payload into a variable or element that has the
/// value's type or none, and that holds nothing which has to be released or be assigned through.
[[gnu::always_inline]] inline bool TryStoreScalar(ValueRecord& target, const ValueRecord& value) {
    if (value.type.Has(kPointerBit | kExpressionBit)) return false;
    if (!target.type.Has(kPointerBit | kDeclaredBit)) [[likely]] {
        CopyOperand(target, value);
        return true;
    }
    const TypeWord declared = value.type.With(kDeclaredBit);
    if (target.type != declared || value.assignKind == DispatchKind::PutRef) return false;
    CopyOperand(target, value);
    target.type = declared;
    return true;
}

// The functions that take a cursor move it past the operand that they have dealt with.

/// The record of a parameter, a local or a constant; null, with the cursor unmoved, for any other operand.
[[gnu::always_inline]] inline const ValueRecord* ReadLeaf(const Node*& cursor) {
    const NodeKind kind = cursor->word.ExpressionKind();
    const ValueRecord* leaf;
    if (IsStackVariable(kind, NodeKind::Parameter)) {
        leaf = &ReadStackVariable(cursor, NodeKind::Parameter);
    } else if (kind == NodeKind::Constant) {
        const auto& constant = compiler::As<compiler::ConstantNode>(*cursor);
        cursor = Behind(constant);
        leaf = &constant.value;
    } else {
        return nullptr;
    }
    if (!leaf) __builtin_unreachable();
    return leaf;
}

/// The record of a leaf; any other operand is evaluated into `scratch`.
[[gnu::always_inline]] inline const ValueRecord& ReadOperand(const Node*& cursor, ValueRecord& scratch) {
    if (const ValueRecord* leaf = ReadLeaf(cursor)) return *leaf;
    cursor = Dispatch(*cursor, scratch);
    return scratch;
}

[[gnu::always_inline]] inline void EvaluateOperand(const Node*& cursor, ValueRecord& out) {
    if (const ValueRecord* leaf = ReadLeaf(cursor)) {
        CopyOperand(out, *leaf);
    } else {
        cursor = Dispatch(*cursor, out);
    }
}

/// Also resolves the result for as long as it has a bit of the mask, and leaves the operand under evaluation.
void EvaluateResolved(const Node*& cursor, ValueRecord& out, TypeMask mask = kDeferredMask);

/// Makes a fresh result fit for keeping: resolved, and with a payload of its own.
inline void ResolveAndOwnValue(ValueRecord& value, TypeMask mask) {
    ResolveValueIfFlagged(value, mask);
    MakeValueOwned(value);
}

/// False when evaluating `count` operands, from `first` on, is sure to leave every variable as it is now.
bool MayRunCode(const Node& first, std::uint32_t count = 1);

}  // namespace engine::runtime
