// From the node of a variable, in its value form or its reference form, to the variable's record.
//
// A variable stays where it is for as long as code that can name it runs. Only a parameter ever holds a
// reference, and then it holds that one until its procedure ends.
#pragma once

#include "engine/compiler/code/expression_nodes.h"
#include "engine/runtime/frames/activation_frame.h"
#include "engine/runtime/units/module.h"

namespace engine::runtime {

constexpr bool IsVariable(NodeKind kind) {
    return IsKindBetween(kind, NodeKind::Parameter, NodeKind::HostModuleVariableRef);
}

/// Parameters and locals lie on the value stack. `first` is Parameter or ParameterRef, and says in which
/// form.
constexpr bool IsStackVariable(NodeKind kind, NodeKind first) {
    return ToIndex(kind) - ToIndex(first) <= static_cast<unsigned>(ActivationFrame::SlotArea::Locals);
}

[[gnu::always_inline]] inline ValueRecord& ReadStackVariable(const Node*& cursor, NodeKind first) {
    const auto& node = compiler::As<compiler::VariableNode>(*cursor);
    const auto area =
        static_cast<ActivationFrame::SlotArea>(ToIndex(node.word.ExpressionKind()) - ToIndex(first));
    cursor = Behind(node);
    return CurrentFrame().Slot(area, node.Position());
}

/// The variable of the running procedure that the code of a nested unit names.
ValueRecord& AttachedVariable(const compiler::VariableNode& node);

/// For a caller that knows the kind; `Kind` is its value form.
template <NodeKind Kind>
[[gnu::always_inline]] inline ValueRecord& ReadVariableOfKind(const Node*& cursor) {
    const ActivationFrame& frame = CurrentFrame();
    if constexpr (Kind == NodeKind::Result) {
        cursor = compiler::Behind(*cursor);
        return *frame.result;
    } else {
        const auto& node = compiler::As<compiler::VariableNode>(*cursor);
        cursor = Behind(node);
        if constexpr (Kind == NodeKind::Parameter) return frame.Argument(node.Position());
        if constexpr (Kind == NodeKind::Local) return frame.Local(node.Position());
        if constexpr (Kind == NodeKind::StaticLocal) return frame.StaticLocal(node.Position());
        if constexpr (Kind == NodeKind::FrameVariable) return AttachedVariable(node);
        return *frame.module->ValueSlot(node.Position());
    }
}

struct FoundVariable {
    ValueRecord* variable;
    const Node* next;
};

FoundVariable __fastcall FindVariable(const Node& node);

/// The variable at the cursor, which moves past it. `usual` is the form that is expected, Parameter or
/// ParameterRef; the other is only slower.
[[gnu::always_inline]] inline ValueRecord& ReadVariable(const Node*& cursor, NodeKind usual) {
    if (IsStackVariable(cursor->word.ExpressionKind(), usual)) [[likely]]
        return ReadStackVariable(cursor, usual);
    const NodeKind kind = ParallelKind(cursor->word.ExpressionKind(), usual, NodeKind::Parameter);
    if (kind == NodeKind::Result) return ReadVariableOfKind<NodeKind::Result>(cursor);
    if (kind == NodeKind::ModuleVariable) return ReadVariableOfKind<NodeKind::ModuleVariable>(cursor);
    const FoundVariable found = FindVariable(*cursor);
    cursor = found.next;
    return *found.variable;
}

/// Whether the value refers to a whole variable.
inline bool IsPlainReference(const ValueRecord& value) {
    return value.Is(TypeCode::Reference) && !value.reference.subscripts;
}

/// The variable itself, or the one that it stands for as a BYREF parameter.
[[gnu::always_inline]] inline ValueRecord& Referent(ValueRecord& variable) {
    return IsPlainReference(variable) ? *variable.reference.target : variable;
}

/// A parameter that holds a reference hands that one on.
[[gnu::always_inline]] inline void MakeReference(ValueRecord& out, ValueRecord& variable) {
    if (!variable.Is(TypeCode::Reference)) return out.SetReference(&variable);
    CopyValue(out, variable);
    out.reference.flags |= ReferencePayload::kForwarded;
}

}  // namespace engine::runtime
