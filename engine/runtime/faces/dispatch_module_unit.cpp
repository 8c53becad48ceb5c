#include "engine/runtime/faces/dispatch_module_unit.h"

#include <optional>

#include "engine/runtime/calls/procedure_call.h"
#include "engine/runtime/environment/break_key.h"
#include "engine/runtime/environment/engine_environment.h"
#include "engine/runtime/faces/unit_type_info.h"
#include "engine/values/text/name_hash.h"

namespace engine::runtime {

using namespace compiler;

HRESULT CDispatchModuleUnit::QueryInterface(REFIID id, void** object) {
    if (id == kIidEngineObject || id == IID_IDispatch) return AnswerQuery(&face_, object);
    return CDeclaringModuleUnit::QueryInterface(id == kIidUnitFace ? kIidUnit : id, object);
}

const ProcedureHeader* CDispatchModuleUnit::PublicProcedureAt(DISPID slot) const {
    const ProcedureHeader* procedure = ProcedureAt(slot);
    return procedure && procedure->IsPublic() ? procedure : nullptr;
}

void CDispatchModuleUnit::Call(const ProcedureHeader& procedure, const CArgFrame& arguments,
                               ValueRecord& result) {
    std::optional<EnvironmentScope> ownEnvironment;
    if (&Engine() != &CurrentEnvironment()) ownEnvironment.emplace(Engine());
    RunProcedureGuarded(procedure, arguments, result);
}

HRESULT CDispatchModuleUnit::CFace::GetEngineTypeInfo(UINT index, LCID, IEngineTypeInfo** info) {
    *info = nullptr;
    if (index != 0) return E_INVALIDARG;
    *info = MakeUnitTypeInfo(unit_).release();
    return S_OK;
}

DISPID CDispatchModuleUnit::CFace::MemberIdByFoldedName(const wchar_t* foldedName, std::uint32_t hash) {
    const DISPID slot = FindSlotIndex(unit_.Procedures(), {hash, foldedName});
    return unit_.PublicProcedureAt(slot) ? slot : kNoMember;
}

int CDispatchModuleUnit::CFace::IsMember(DISPID id, const wchar_t* foldedName) {
    const ProcedureHeader* procedure = unit_.PublicProcedureAt(id);
    return MemberAnswer(procedure && procedure->name->folded->View() == foldedName);
}

const ParameterRecord* CDispatchModuleUnit::CFace::MemberKind(DISPID id, DispatchKind kind, bool* isMethod) {
    const ProcedureHeader& procedure = RequireProcedure(id, kind);
    if (isMethod) *isMethod = true;
    return &procedure.parameters;
}

void CDispatchModuleUnit::CFace::InvokeMember(DISPID id, const wchar_t*, DispatchKind kind,
                                              CArgFrame& arguments, ValueRecord& result) {
    const ProcedureHeader& procedure = RequireProcedure(id, kind);
    const ObjectPtr keepAlive{this};
    const MacroRun run;
    unit_.Call(procedure, arguments, result);
}

void CDispatchModuleUnit::CFace::FindArgumentIds(std::span<LPOLESTR> names, LCID, std::span<DISPID> ids) {
    const NameChainNode* parameters = unit_.ProcedureAt(ids[0])->variables.parameters;
    for (std::size_t i = 1; i < names.size(); ++i) {
        const FoldedName name{names[i]};
        if (const NameNode* parameter = FindChainName(parameters, {name.Hash(), name.View()})) {
            ids[i] = parameter->Position();
        }
    }
}

const ProcedureHeader& CDispatchModuleUnit::CFace::RequireProcedure(DISPID id, DispatchKind kind) const {
    const ProcedureHeader* procedure = unit_.PublicProcedureAt(id);
    if (!procedure || !IsGet(kind)) RaiseRuntimeError(EngineError::UndefinedMethod);
    return *procedure;
}

}  // namespace engine::runtime
