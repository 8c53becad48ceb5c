// The base of the engine's own automation classes: a command target whose members are the rows of a member
// table. Macros call them through the engine's slots and outside clients through IDispatch; both end in the
// same handlers.
#pragma once

#include "classlib/cmd_target.h"
#include "engine/runtime/objects/engine_object_base.h"
#include "engine/runtime/objects/member_table.h"
#include "engine/values/objects/counted_object.h"

namespace engine::runtime {

class CYmrAutomationObject : public classlib::CCmdTarget, public CEngineObjectBase {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) final {
        return ExternalQueryInterface(id, object);
    }
    ULONG __stdcall AddRef() final { return ExternalAddRef(); }
    ULONG __stdcall Release() final { return ExternalRelease(); }

    HRESULT __stdcall GetTypeInfoCount(UINT* count) final;
    /// From the engine's type library, where that is registered.
    HRESULT __stdcall GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) final;
    HRESULT __stdcall GetEngineTypeInfo(UINT index, LCID locale, IEngineTypeInfo** info) final;

    DISPID __stdcall MemberIdByCode(StandardMember member) final;
    DISPID __stdcall MemberIdByFoldedName(const wchar_t* foldedName, std::uint32_t hash) final;
    int __stdcall IsMember(DISPID id, const wchar_t* foldedName) final;
    const ParameterRecord* __stdcall MemberKind(DISPID id, DispatchKind kind, bool* isMethod) final;
    void __stdcall InvokeMember(DISPID id, const wchar_t* name, DispatchKind kind, CArgFrame& arguments,
                                ValueRecord& result) final;
    void* __stdcall GetOwner() final { return static_cast<CCmdTarget*>(this); }

protected:
    enum class TypeInformation { FromTypeLibrary, None };

    explicit CYmrAutomationObject(const TypeDescription& type,
                                  TypeInformation typeInformation = TypeInformation::FromTypeLibrary)
        : type_(type), typeInformation_(typeInformation) {}

private:
    IUnknown* GetInterface(REFIID id) final;
    void FindArgumentIds(std::span<LPOLESTR> names, LCID locale, std::span<DISPID> ids) final;
    void InvokeItemOfProperty(const Accessor& getter, DispatchKind kind, CArgFrame& arguments,
                              ValueRecord& result);

    const TypeDescription& type_;
    TypeInformation typeInformation_;
};

}  // namespace engine::runtime
