// What most engine objects answer alike. A class derived from this one still supplies its identity, its type
// information (slot 7) and its members (slots 10 to 13), and gets a working IDispatch in return.
#pragma once

#include <span>

#include "engine/values/conversion/object_conversions.h"
#include "engine/values/objects/engine_object.h"

namespace engine::runtime {

class CEngineObjectBase : public IEngineObject {
public:
    /// 1.
    HRESULT __stdcall GetTypeInfoCount(UINT* count) override;
    /// What GetEngineTypeInfo gives.
    HRESULT __stdcall GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    /// The first name goes to MemberIdByName and the others to FindArgumentIds.
    HRESULT __stdcall GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    /// Calls InvokeMember. It is defined with the VARIANT conversions, in automation/dispatch_bridge.cpp.
    HRESULT __stdcall Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                             EXCEPINFO* exception, UINT* badArgument) override;

    DISPID __stdcall MemberIdByCode(StandardMember) override { return kNoMember; }
    /// Folds the name and asks MemberIdByFoldedName.
    DISPID __stdcall MemberIdByName(const wchar_t* name) override;
    PathHandler __stdcall FindPathHandler(const wchar_t* const*, std::uint32_t&) override { return nullptr; }
    void __stdcall InvokeMemberEx(DISPID id, const wchar_t* name, DispatchKind kind, CArgFrame& arguments,
                                  ValueRecord& result, std::uint32_t) override {
        InvokeMember(id, name, kind, arguments, result);
    }
    const CountedString* __stdcall NamedObjectType() override { return nullptr; }
    bool __stdcall CanActAsObject() override { return true; }
    /// True for an object of a named-object type that has a DUPLICATOR.
    bool __stdcall CanActAsNamedObject() override;
    IDispatch* __stdcall GetDispatch() override { return this; }
    /// An owned object value.
    void __stdcall GetEngineValue(ValueRecord& result) override;
    void* __stdcall GetOwner() override { return nullptr; }

protected:
    CEngineObjectBase() = default;
    ~CEngineObjectBase() = default;

    /// For GetIDsOfNames with named arguments. `ids[0]` is the member that `names[0]` names; the others come
    /// in as kNoMember and receive the position of each parameter that is known.
    virtual void FindArgumentIds(std::span<LPOLESTR> /*names*/, LCID, std::span<DISPID> /*ids*/) {}
};

/// The two answers of IEngineObject::IsMember.
constexpr int MemberAnswer(bool isMember) {
    return isMember ? 0 : -1;
}

/// Overwrites the value with an object value that owns this reference.
inline void SetObjectValue(ValueRecord& value, ObjectPtr object) {
    value.SetOwnedObject(object.release());
}

/// The object that a get of the member without arguments gives; any other result is "not an object".
ObjectPtr GetMemberObject(IEngineObject& object, DISPID id, const wchar_t* name);

/// The object of an object or named-object value; any other value is "not an object".
ObjectPtr RequireObject(const ValueRecord& value);

}  // namespace engine::runtime
