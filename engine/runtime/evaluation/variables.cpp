#include "engine/runtime/evaluation/variables.h"

#include "engine/values/errors/raise.h"

namespace engine::runtime {

using namespace compiler;

namespace {

template <NodeKind Kind>
FoundVariable Find(const Node* cursor) {
    ValueRecord& variable = ReadVariableOfKind<Kind>(cursor);
    return {&variable, cursor};
}

}  // namespace

ValueRecord& AttachedVariable(const VariableNode& node) {
    const ActivationFrame& frame = CurrentFrame();
    switch (node.AreaInFrame()) {
        case FrameArea::Locals: return frame.Local(node.PositionInFrame());
        case FrameArea::Statics: return frame.StaticLocal(node.PositionInFrame());
        case FrameArea::Parameters: return frame.Argument(node.PositionInFrame());
        default: RaiseRuntimeError(EngineError::UndefinedLocal);  // Its unit has not been attached.
    }
}

FoundVariable __fastcall FindVariable(const Node& node) {
    using enum NodeKind;
    const NodeKind kind = ValueFormOf(ReferenceFormOf(node.word.ExpressionKind()));
    if (kind == ModuleVariable || kind == HostModuleVariable) return Find<ModuleVariable>(&node);
    if (kind == Result) return Find<Result>(&node);
    if (kind == Parameter) return Find<Parameter>(&node);
    if (kind == Local) return Find<Local>(&node);
    return kind == StaticLocal ? Find<StaticLocal>(&node) : Find<FrameVariable>(&node);
}

}  // namespace engine::runtime
