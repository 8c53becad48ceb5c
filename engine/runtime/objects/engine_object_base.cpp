#include "engine/runtime/objects/engine_object_base.h"

#include <algorithm>

#include "engine/runtime/objects/boundary.h"
#include "engine/runtime/objects/type_info.h"
#include "engine/values/stack/arg_frame.h"
#include "engine/values/text/name_hash.h"

namespace engine::runtime {

HRESULT CEngineObjectBase::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT CEngineObjectBase::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
    if (!info) return E_POINTER;
    IEngineTypeInfo* engineInfo = nullptr;
    const HRESULT status = CallAtBoundary([&] { return GetEngineTypeInfo(index, locale, &engineInfo); });
    *info = engineInfo;
    return status;
}

HRESULT CEngineObjectBase::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) {
    if (!names || !ids || count == 0) return E_INVALIDARG;
    std::fill_n(ids, count, kNoMember);
    if (std::count(names, names + count, nullptr) != 0) return E_INVALIDARG;
    return CallAtBoundary([&] {
        ids[0] = MemberIdByName(names[0]);
        if (ids[0] == kNoMember) return DISP_E_UNKNOWNNAME;
        if (count > 1) FindArgumentIds({names, count}, locale, {ids, count});
        return S_OK;
    });
}

DISPID CEngineObjectBase::MemberIdByName(const wchar_t* name) {
    const FoldedName folded{name};
    return MemberIdByFoldedName(folded.Text(), folded.Hash());
}

bool CEngineObjectBase::CanActAsNamedObject() {
    return NamedObjectType() && MemberIdByCode(StandardMember::Duplicator) != kNoMember;
}

void CEngineObjectBase::GetEngineValue(ValueRecord& result) {
    SetObjectValue(result, ObjectPtr{this});
}

ObjectPtr GetMemberObject(IEngineObject& object, DISPID id, const wchar_t* name) {
    ValueHolder result;
    CArgFrame noArguments;
    object.InvokeMember(id, name, DispatchKind::Get, noArguments, result);
    return RequireObject(result);
}

ObjectPtr RequireObject(const ValueRecord& value) {
    if (!value.type.IsEngineObject()) RaiseRuntimeError(EngineError::NotObject);
    return ObjectPtr{value.object};
}

}  // namespace engine::runtime
