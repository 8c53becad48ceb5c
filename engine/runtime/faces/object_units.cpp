#include "engine/runtime/faces/object_units.h"

#include "classlib/scope_exit.h"
#include "engine/runtime/calls/procedure_call.h"
#include "engine/runtime/environment/engine_environment.h"

namespace engine::runtime {

using namespace compiler;

CDataModuleUnit::CDataModuleUnit(const CountedString* name, IModuleData& data, CEngineEnvironment& engine)
    : CDispatchModuleUnit(name, 0, engine), data_(data.GetSelf()) {
    ShareVariables(data_->Variables());
}

UnitStorage CDataModuleUnit::BindCompileContext() {
    const UnitStorage own = CDispatchModuleUnit::BindCompileContext();
    typesInData_ = &data_->AddTypeTable();
    return {own.code, own.names, data_->Variables().Table(), data_->VariableNames(), own.procedures};
}

void CDataModuleUnit::SetCode(const Node* code, LinkedNode* lastLinkedNode) {
    CDispatchModuleUnit::SetCode(code, lastLinkedNode);
    data_->Variables().GrowValues();
    data_->Variables().InitializeTyped();
}

void CDataModuleUnit::Reset() noexcept {
    HandOverTypes();
    CDispatchModuleUnit::Reset();
}

void CDataModuleUnit::HandOverTypes() noexcept {
    if (typesInData_) *std::exchange(typesInData_, nullptr) = TakeTypeTable();
}

CLibraryModuleUnit::CLibraryModuleUnit(const CountedString& name, bool nested)
    : CLibraryModuleUnit(UniqueCountedString{DuplicateCountedString(&name)}, nested) {}

CLibraryModuleUnit::CLibraryModuleUnit(UniqueCountedString name, bool nested)
    : CDispatchModuleUnit(name.get(), nested ? kOptionNestedCreation : 0, CurrentEnvironment()),
      ownName_(std::move(name)) {}

void CLibraryModuleUnit::SetUserWord(const void*) {
    RaiseRuntimeError(EngineError::CannotExecute);
}

void CLibraryModuleUnit::Reset() noexcept {
    caches_.Clear();
    CDispatchModuleUnit::Reset();
}

void CLibraryModuleUnit::Call(const ProcedureHeader& procedure, const CArgFrame& arguments,
                              ValueRecord& result) {
    CEngineEnvironment& outer = Engine();
    const classlib::ScopedValue wasRunning{isRunning_, true};
    BindTo(CurrentEnvironment());
    // A call that this one has interrupted goes on in its own environment.
    const classlib::ScopeExit bindBack{[&] {
        if (wasRunning.saved()) BindTo(outer);
    }};
    RunProcedureGuarded(procedure, arguments, result);
}

void CLibraryModuleUnit::BindTo(CEngineEnvironment& environment) noexcept {
    if (std::exchange(boundSerial_, environment.Serial()) == environment.Serial()) return;
    caches_.Clear();
    SetEngine(environment);
}

}  // namespace engine::runtime
