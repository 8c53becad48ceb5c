#include "engine/values/objects/nothing.h"

#include <algorithm>

#include "engine/values/errors/raise.h"
#include "engine/values/objects/counted_object.h"
#include "engine/values/objects/engine_object.h"
#include "engine/values/objects/interface_ids.h"

namespace engine {
namespace {

[[noreturn]] void RaiseNotSet() {
    RaiseRuntimeError(EngineError::ObjectNotSet);
}

class NullObject final : public IEngineObject {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        const bool known = id == kIidEngineObject || id == IID_IDispatch || id == IID_IUnknown;
        return AnswerQuery(known ? this : nullptr, object);
    }
    ULONG __stdcall AddRef() override { return 1; }
    ULONG __stdcall Release() override { return 1; }

    HRESULT __stdcall GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT __stdcall GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT __stdcall GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) override {
        if (ids) std::fill_n(ids, count, kNoMember);
        return E_NOTIMPL;
    }
    HRESULT __stdcall Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    HRESULT __stdcall GetEngineTypeInfo(UINT, LCID, IEngineTypeInfo**) override { RaiseNotSet(); }
    DISPID __stdcall MemberIdByCode(StandardMember) override { RaiseNotSet(); }
    DISPID __stdcall MemberIdByName(const wchar_t*) override { RaiseNotSet(); }
    DISPID __stdcall MemberIdByFoldedName(const wchar_t*, std::uint32_t) override { RaiseNotSet(); }
    int __stdcall IsMember(DISPID, const wchar_t*) override { RaiseNotSet(); }
    const ParameterRecord* __stdcall MemberKind(DISPID, DispatchKind, bool*) override { RaiseNotSet(); }
    void __stdcall InvokeMember(DISPID, const wchar_t*, DispatchKind, CArgFrame&, ValueRecord&) override {
        RaiseNotSet();
    }
    PathHandler __stdcall FindPathHandler(const wchar_t* const*, std::uint32_t&) override { RaiseNotSet(); }
    void __stdcall InvokeMemberEx(DISPID, const wchar_t*, DispatchKind, CArgFrame&, ValueRecord&,
                                  std::uint32_t) override {
        RaiseNotSet();
    }
    const CountedString* __stdcall NamedObjectType() override { RaiseNotSet(); }
    bool __stdcall CanActAsObject() override { return true; }
    bool __stdcall CanActAsNamedObject() override { return true; }
    IDispatch* __stdcall GetDispatch() override { return nullptr; }
    void __stdcall GetEngineValue(ValueRecord& result) override { SetNothing(result); }
    void* __stdcall GetOwner() override { RaiseNotSet(); }
};

constinit NullObject nothing;
constexpr ValueRecord kNothingValue{
    .type = StaticTypeWord(TypeCode::Object), .descriptor = nullptr, .object = &nothing};

}  // namespace

IEngineObject* NothingObject() noexcept {
    return &nothing;
}

const ValueRecord& NothingValue() noexcept {
    return kNothingValue;
}

}  // namespace engine
