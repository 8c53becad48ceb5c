#include "engine/runtime/interpreter/running_macro.h"

#include "engine/compiler/code/node_walk.h"
#include "engine/runtime/evaluation/evaluate.h"
#include "engine/runtime/interpreter/deferred_expression.h"

namespace engine::runtime {

const CodeModule* RunningMacroService::FrameModule(const ActivationFrame& frame) {
    return frame.module;
}

const Node* RunningMacroService::ArgumentNode(const Node& node, std::uint32_t position) {
    const compiler::ArgumentListNode* arguments = compiler::ArgumentListOf(node);
    return arguments && position - 1 < arguments->count ? arguments->Argument(position - 1) : &node;
}

void RunningMacroService::EvaluateNodeInto(const Node& node, ValueRecord& result) {
    EvaluateNode(node, result);
}

void RunningMacroService::EvaluateDeferredExpression(const ExpressionPayload& expression,
                                                     ValueRecord& result) {
    runtime::EvaluateDeferredExpression(expression, result);
}

}  // namespace engine::runtime
