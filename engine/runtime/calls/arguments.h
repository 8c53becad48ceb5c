// The caller's side of passing arguments. A variable or an element is passed as a reference, whatever the
// callee wants; an argument that the callee takes AS EXPRESSION is passed unevaluated; anything else is
// computed and made independent of the variables that it came from.
#pragma once

#include <algorithm>

#include "engine/compiler/code/call_nodes.h"
#include "engine/runtime/evaluation/evaluate.h"
#include "engine/values/errors/raise.h"

namespace engine::runtime {

inline bool IsDeferredParameter(const ParameterRecord& parameters, std::uint32_t position) {
    const std::uint32_t count = parameters.declaredCount;
    if (count == 0) return false;
    const std::uint8_t* flags = parameters.Flags();
    if (position < count && (flags[position] & ParameterRecord::kDeferred)) return true;
    return std::any_of(flags, flags + std::min(position + 1, count),
                       [](std::uint8_t flag) { return (flag & ParameterRecord::kRestDeferred) != 0; });
}

inline void RequireArguments(const ParameterRecord& parameters, std::uint32_t count) {
    if (count < parameters.minimumCount) RaiseRuntimeError(EngineError::WrongArgumentCount);
}

/// Fills the slot, which is nil, with the argument at that position. `callee` is null for an object's member.
void BindArgument(const compiler::ArgumentListNode& list, std::uint32_t position,
                  const ParameterRecord& parameters, const compiler::ProcedureHeader* callee,
                  ValueRecord& slot);

/// Fills the frame for a procedure.
[[gnu::always_inline]] inline void BindArguments(const compiler::ArgumentListNode& list,
                                                 const CArgFrame& frame,
                                                 const compiler::ProcedureHeader& callee) {
    for (std::uint32_t position = 0; position < list.count; ++position) {
        const Node* argument = list.Argument(position);
        const NodeKind kind = argument->word.ExpressionKind();
        ValueRecord& slot = frame[position];
        if (callee.parameters.declaredCount != 0 || kind == NodeKind::SubscriptRef) [[unlikely]] {
            BindArgument(list, position, callee.parameters, &callee, slot);
        } else if (IsStackVariable(kind, NodeKind::ParameterRef)) {
            MakeReference(slot, ReadStackVariable(argument, NodeKind::ParameterRef));
        } else {
            EvaluateOperand(argument, slot);
            if (slot.type.BorrowsPayload() && !slot.type.Has(kReferenceBit)) MakeValueOwned(slot);
        }
    }
}

/// Fills the frame for a member of an object.
void BindMemberArguments(const compiler::ArgumentListNode& list, const CArgFrame& frame,
                         const ParameterRecord& parameters);

/// Gives a member reference the arguments, by the same rules.
void CaptureMemberArguments(const compiler::ArgumentListNode& list, ValueRecord& reference,
                            const ParameterRecord& parameters);

}  // namespace engine::runtime
