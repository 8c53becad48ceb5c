#include "engine/runtime/units/nested_units.h"

namespace engine::runtime {

using namespace compiler;

namespace {

void BindFrameVariable(NameNode& variable, const VariableScope& scope) {
    const std::pair<FrameArea, const NameChainNode*> areas[] = {{FrameArea::Locals, scope.locals},
                                                                {FrameArea::Statics, scope.statics},
                                                                {FrameArea::Parameters, scope.parameters}};
    for (const auto& [area, chain] : areas) {
        const NameNode* found = FindChainName(chain, variable.name->Key());
        if (!found) continue;
        if (variable.descriptor) CheckTypeDeclaration(*found, *variable.descriptor);
        variable.descriptor = found->descriptor;
        variable.index = found->index | static_cast<std::uint32_t>(area) << kFrameAreaShift;
        return;
    }
    RaiseVariableError(EngineError::UndefinedLocal, variable);
}

}  // namespace

void BindFrameVariables(NameChainNode* variables, const BodyHeader* procedure) {
    const VariableScope scope = procedure ? procedure->variables : VariableScope{};
    for (; variables; variables = variables->next) BindFrameVariable(*variables, scope);
}

NameChainNode* CNestedModuleUnit::FrameVariables() const {
    return Code() ? As<BodyHeader>(*Code()).variables.locals : nullptr;
}

UnitStorage CNestedFragmentUnit::BindCompileContext() {
    UnitStorage storage = NestedUnit::BindCompileContext();
    storage.fragmentScope = &scope_;
    return storage;
}

void CNestedFragmentUnit::Reset() noexcept {
    NestedUnit::Reset();
    scope_ = {};
}

}  // namespace engine::runtime
