#include "engine/runtime/units/module.h"

#include "engine/runtime/environment/engine_environment.h"
#include "engine/runtime/frames/activation_frame.h"
#include "engine/values/errors/raise.h"
#include "engine/values/text/name_hash.h"

namespace engine::runtime {

std::uint32_t GetFrameModuleLevel(const ActivationFrame& frame) {
    return frame.module->GetRunState().GetLevel();
}

std::uint32_t NestedCreationFlag() {
    const ActivationFrame* frame = RunningCode().frame;
    return frame && GetFrameModuleLevel(*frame) > kTopLevel ? kOptionNestedCreation : 0;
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

VariableEnumeratorPtr Module::CreateStaticEnumerator(const CountedString*) const {
    return EnumerateNoVariables();
}

std::int32_t Module::SetLineBreakpoint(std::int32_t, BreakpointMode) {
    RaiseRuntimeError(EngineError::InvalidBreakpointLine);
}

std::int32_t Module::SetProcedureBreakpoint(const CountedString&, BreakpointMode) {
    RaiseRuntimeError(EngineError::InvalidBreakpointLine);
}

void Unit::MergeProcedures(const compiler::ProcedureTable&) {
    RaiseRuntimeError(EngineError::CannotExecute);
}

void Unit::ClearProceduresOf(const compiler::ProcedureTable&) {
    RaiseRuntimeError(EngineError::CannotExecute);
}

VariableEnumeratorPtr Unit::CreateStaticEnumerator(const CountedString* procedureName) const {
    if (procedureName) return EnumerateStaticLocals(ProcedureNamed(*procedureName));
    return EnumerateStaticLocals(IsFragment() ? nullptr : static_cast<const compiler::BodyHeader*>(Code()));
}

std::int32_t Unit::LineOfNode(const Node& node) const {
    return OffsetToLineColumn(LineStarts(), node.word.SourceOffset()).line;
}

std::int32_t Unit::SetLineBreakpoint(std::int32_t line, BreakpointMode mode) {
    const Node& statement = StatementOfLine(CodeToWalk().procedures, LineStarts(), line);
    ApplyBreakpointMode(statement, mode);
    return LineOfNode(statement);
}

std::int32_t Unit::SetProcedureBreakpoint(const CountedString& name, BreakpointMode mode) {
    const compiler::ProcedureHeader* procedure = ProcedureNamed(name);
    if (!procedure) return kNoSuchProcedure;
    ApplyBreakpointMode(*procedure, mode);
    // The procedure may be on loan from another unit, whose source its offset refers to.
    return UnitOf(*procedure).LineOfNode(*procedure);
}

const compiler::ProcedureHeader* Unit::ProcedureNamed(const CountedString& name) const {
    const FoldedName folded(name.View());
    compiler::CallTargetRecord target{};
    return FindProcedure({folded.Hash(), folded.View()}, target) ? target.procedure : nullptr;
}

}  // namespace engine::runtime
