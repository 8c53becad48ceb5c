#include "engine/runtime/units/module_unit.h"

#include "engine/compiler/code/node_walk.h"
#include "engine/runtime/units/unit_environment.h"
#include "engine/values/record/value_ops.h"

namespace engine::runtime {

using namespace compiler;

CModuleUnit::CModuleUnit(std::uint32_t flags, CEngineEnvironment& engine)
    : UnitBase(&variables_), engine_(&engine) {
    options_.optionWord |= flags;
}

CModuleUnit::~CModuleUnit() {
    ReleaseContents();
}

void CModuleUnit::SetSourceText(const CountedString* text, bool owned) {
    if (text == ownedSourceText_.get()) static_cast<void>(ownedSourceText_.release());
    ownedSourceText_.reset(owned ? const_cast<CountedString*>(text) : nullptr);
    sourceText_ = text;
}

bool CModuleUnit::FindProcedure(const NameKey& name, CallTargetRecord& target) const {
    return AimAtProcedure(target, ProcedureAt(FindSlotIndex(procedures_, name)));
}

bool CModuleUnit::AimAtProcedure(CallTargetRecord& target, const ProcedureHeader* procedure) {
    if (!procedure) return false;
    target.kind = CallTargetKind::Procedure;
    target.procedure = procedure;
    return true;
}

void CModuleUnit::MergeProcedures(const ProcedureTable& source) {
    RestoreNamePoolGrowth(names_);
    RestoreSlotTableGrowth(procedures_);
    MergeSlotTable(procedures_, arena_, names_, source);
}

void CModuleUnit::ClearProceduresOf(const ProcedureTable& owner) {
    ClearSlotsOfOwner(procedures_, &owner);
}

UnitStorage CModuleUnit::BindCompileContext() {
    if (bound_) Reset();
    bound_ = true;
    const NameStorage names{names_, arena_};
    return {code_, names, variables_.Table(), names, &procedures_};
}

void CModuleUnit::SetCode(const Node* code, LinkedNode*) {
    body_ = code;
    variables_.GrowValues();
    if (options_.optionWord & kOptionDeclaredVariables) variables_.InitializeTyped();
}

void CModuleUnit::StoreOptions(const EngineOptions& options) {
    options_ = {WithUnitState(options.optionWord, options_.optionWord), options.unitWord};
}

void CModuleUnit::Reset() noexcept {
    ReleaseContents();
    CModuleUnit::StoreOptions({});
    sourceText_ = ownedSourceText_.get();
    bound_ = false;
}

void CModuleUnit::ReleaseContents() noexcept {
    // Values first: they point at descriptors in the arena, and at the types.
    variables_.Clear();
    for (BodyHeader* header = procedures_.chain; header; header = header->next) {
        for (ValueRecord& value : std::span(header->staticValues, ChainLength(header->variables.statics))) {
            ClearValue(value);
        }
        ReleaseNodeObjects(header->lastLinkedNode, *header);
    }
    body_ = nullptr;
    TakeTypeTable();
    SetConstantTable({});
    procedures_.Clear();
    lineStarts_ = LineStartTable();
    code_.Clear();
    names_.Clear();
    arena_.Clear();
}

std::span<const std::uint8_t> CDeclaringModuleUnit::GetStoredDeclarations() {
    const CountedString* name = ErrorObjectName();
    if (declarations_.empty() && name) declarations_ = FetchDeclarations(Engine(), *name);
    return declarations_;
}

void CDeclaringModuleUnit::Reset() noexcept {
    CModuleUnit::Reset();
    declarations_ = DeclarationRecords();
}

}  // namespace engine::runtime
