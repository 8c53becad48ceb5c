// The interpreter as the value model sees it, which evaluates deferred expressions and places errors through
// it.
#pragma once

#include "engine/values/state/runtime_services.h"

namespace engine::runtime {

/// Installs itself.
class RunningMacroService final : public IRunningMacro {
public:
    RunningMacroService() { InstalledServices().macro = this; }

    const CodeModule* FrameModule(const ActivationFrame& frame) override;
    const Node* ArgumentNode(const Node& node, std::uint32_t position) override;
    void EvaluateNodeInto(const Node& node, ValueRecord& result) override;
    void EvaluateDeferredExpression(const ExpressionPayload& expression, ValueRecord& result) override;
};

}  // namespace engine::runtime
