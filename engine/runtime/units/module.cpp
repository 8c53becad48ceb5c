#include "engine/runtime/units/module.h"

#include "engine/runtime/environment/engine_environment.h"
#include "engine/runtime/frames/activation_frame.h"
#include "engine/values/errors/raise.h"

namespace engine::runtime {

std::uint32_t NestedCreationFlag() {
    const ActivationFrame* frame = RunningCode().frame;
    return frame && frame->module->GetRunState().GetLevel() > kTopLevel ? kOptionNestedCreation : 0;
}

IRunState& PlainRunState(std::uint32_t optionWord) {
    return optionWord & kOptionNestedCreation ? NestedRunState() : TopLevelRunState();
}

void Module::CheckEngine() const {
    if (&Engine() != &CurrentEnvironment()) RaiseRuntimeError(EngineError::WrongProject);
}

void Module::BindModuleVariableDeclarations(Module& nested) {
    const SortedNameTable& declarations = nested.VariableTable();
    for (std::uint32_t position = 0; position < declarations.Count(); ++position) {
        const NameNode& declaration = *declarations.At(position);
        const NameNode* variable = FindSortedName(VariableTable(), *declaration.name);
        if (!variable) RaiseVariableError(EngineError::UndefinedGlobal, declaration);
        if (declaration.descriptor) CheckTypeDeclaration(*variable, *declaration.descriptor);
    }
    for (std::uint32_t position = 0; position < declarations.Count(); ++position) {
        NameNode& declaration = *declarations.At(position);
        declaration.index = FindSortedName(VariableTable(), *declaration.name)->index;
    }
    nested.values_ = values_;
}

void Unit::MergeProcedures(const compiler::ProcedureTable&) {
    RaiseRuntimeError(EngineError::CannotExecute);
}

void Unit::ClearProceduresOf(const compiler::ProcedureTable&) {
    RaiseRuntimeError(EngineError::CannotExecute);
}

}  // namespace engine::runtime
