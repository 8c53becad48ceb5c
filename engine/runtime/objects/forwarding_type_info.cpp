#include "engine/runtime/objects/forwarding_type_info.h"

#include "engine/runtime/objects/boundary.h"
#include "engine/values/memory/heap.h"
#include "engine/values/objects/interface_ids.h"

namespace engine::runtime {
namespace {

/// In FUNCDESC::cParamsOpt.
constexpr SHORT kTakesVariableArguments = -1;

class CForwardingTypeInfo final : public CountedObject<CForwardingTypeInfo, IEngineTypeInfo> {
public:
    explicit CForwardingTypeInfo(classlib::ComPtr<ITypeInfo> outside) : outside_(std::move(outside)) {}

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        if (id == IID_ITypeInfo || id == kIidEngineTypeInfo) return AnswerQuery(this, object);
        return outside_->QueryInterface(id, object);
    }

    HRESULT __stdcall GetTypeAttr(TYPEATTR** attributes) override {
        return outside_->GetTypeAttr(attributes);
    }
    HRESULT __stdcall GetTypeComp(ITypeComp** binder) override { return outside_->GetTypeComp(binder); }
    HRESULT __stdcall GetFuncDesc(UINT index, FUNCDESC** function) override {
        return outside_->GetFuncDesc(index, function);
    }
    HRESULT __stdcall GetVarDesc(UINT index, VARDESC** variable) override {
        return outside_->GetVarDesc(index, variable);
    }
    HRESULT __stdcall GetNames(MEMBERID id, BSTR* names, UINT capacity, UINT* count) override {
        return outside_->GetNames(id, names, capacity, count);
    }
    HRESULT __stdcall GetRefTypeOfImplType(UINT index, HREFTYPE* type) override {
        return outside_->GetRefTypeOfImplType(index, type);
    }
    HRESULT __stdcall GetImplTypeFlags(UINT index, INT* flags) override {
        return outside_->GetImplTypeFlags(index, flags);
    }
    HRESULT __stdcall GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override {
        return outside_->GetIDsOfNames(names, count, ids);
    }
    HRESULT __stdcall Invoke(void* instance, MEMBERID id, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                             EXCEPINFO* exception, UINT* badArgument) override {
        return outside_->Invoke(instance, id, flags, parameters, result, exception, badArgument);
    }
    HRESULT __stdcall GetDocumentation(MEMBERID id, BSTR* name, BSTR* text, DWORD* helpContext,
                                       BSTR* helpFile) override {
        return outside_->GetDocumentation(id, name, text, helpContext, helpFile);
    }
    HRESULT __stdcall GetDllEntry(MEMBERID id, INVOKEKIND kind, BSTR* dll, BSTR* name,
                                  WORD* ordinal) override {
        return outside_->GetDllEntry(id, kind, dll, name, ordinal);
    }
    HRESULT __stdcall GetRefTypeInfo(HREFTYPE type, ITypeInfo** info) override {
        return outside_->GetRefTypeInfo(type, info);
    }
    HRESULT __stdcall AddressOfMember(MEMBERID id, INVOKEKIND kind, void** address) override {
        return outside_->AddressOfMember(id, kind, address);
    }
    HRESULT __stdcall CreateInstance(IUnknown* outer, REFIID id, void** object) override {
        return outside_->CreateInstance(outer, id, object);
    }
    HRESULT __stdcall GetMops(MEMBERID id, BSTR* mops) override { return outside_->GetMops(id, mops); }
    HRESULT __stdcall GetContainingTypeLib(ITypeLib** library, UINT* index) override {
        return outside_->GetContainingTypeLib(library, index);
    }
    void __stdcall ReleaseTypeAttr(TYPEATTR* attributes) override { outside_->ReleaseTypeAttr(attributes); }
    void __stdcall ReleaseFuncDesc(FUNCDESC* function) override { outside_->ReleaseFuncDesc(function); }
    void __stdcall ReleaseVarDesc(VARDESC* variable) override { outside_->ReleaseVarDesc(variable); }

    HRESULT __stdcall BuildAttributeRecord(AttributeRecord& record) override {
        TYPEATTR* attributes = nullptr;
        const HRESULT status = GetTypeAttr(&attributes);
        if (SUCCEEDED(status)) record = {attributes, attributes->cFuncs};
        return status;
    }

    HRESULT __stdcall BuildFunctionRecord(UINT index, FunctionRecord& record) override {
        FUNCDESC* function = nullptr;
        const HRESULT status = GetFuncDesc(index, &function);
        if (FAILED(status)) return status;

        auto* types = static_cast<TypeCode*>(TryAllocBytes((function->cParams + 1u) * sizeof(TypeCode)));
        if (!types) {
            ReleaseFuncDesc(function);
            return E_OUTOFMEMORY;
        }
        types[0] = TypeCodeOf(function->elemdescFunc.tdesc);
        for (int i = 0; i < function->cParams; ++i) {
            types[i + 1] = TypeCodeOf(function->lprgelemdescParam[i].tdesc);
        }
        const bool isVariadic = function->cParamsOpt == kTakesVariableArguments;
        record = {function, isVariadic ? FunctionRecord::kVariableArguments : 0, types};
        return status;
    }

    HRESULT __stdcall BuildVariableRecord(UINT index, VariableRecord& record) override {
        VARDESC* variable = nullptr;
        const HRESULT status = GetVarDesc(index, &variable);
        if (SUCCEEDED(status)) record = {variable, TypeCodeOf(variable->elemdescVar.tdesc)};
        return status;
    }

    void __stdcall FreeAttributeRecord(AttributeRecord& record) override {
        ReleaseTypeAttr(std::exchange(record, {}).attributes);
    }
    void __stdcall FreeFunctionRecord(FunctionRecord& record) override {
        FreeBytes(record.types);
        ReleaseFuncDesc(std::exchange(record, {}).function);
    }
    void __stdcall FreeVariableRecord(VariableRecord& record) override {
        ReleaseVarDesc(std::exchange(record, {}).variable);
    }

private:
    classlib::ComPtr<ITypeInfo> outside_;
};

}  // namespace

HRESULT WrapTypeInfo(IDispatch& object, UINT index, LCID locale, IEngineTypeInfo** info) noexcept {
    if (!info) return E_POINTER;
    *info = nullptr;
    return CallAtBoundary([&] {
        classlib::ComPtr<ITypeInfo> outside;
        const HRESULT status = object.GetTypeInfo(index, locale, outside.put());
        if (FAILED(status)) return status;
        if (!outside) return E_NOTIMPL;
        *info = MakeObject<CForwardingTypeInfo>(std::move(outside)).release();
        return status;
    });
}

}  // namespace engine::runtime
