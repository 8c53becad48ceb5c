// Type information as the engine uses it: an ITypeInfo whose descriptions also come as records that give each
// type as an engine type code. The engine builds it at run time for the objects that macros define, on the
// base class below; an outside object's is wrapped (forwarding_type_info.h).
#pragma once

#include <cstdint>
#include <span>

#include "classlib/win32.h"
#include "engine/values/objects/counted_object.h"
#include "engine/values/record/type_word.h"
#include "engine/values/text/string_layout.h"

namespace engine {

struct AttributeRecord {
    TYPEATTR* attributes = nullptr;
    std::uint32_t memberCount = 0;
};

struct FunctionRecord {
    static constexpr std::uint32_t kVariableArguments = 0x800;

    FUNCDESC* function = nullptr;
    std::uint32_t callFlags = 0;
    TypeCode* types = nullptr;  ///< The result's, then one for each parameter.
};

struct VariableRecord {
    VARDESC* variable = nullptr;
    TypeCode type = TypeCode::Void;
};

/// Slots 22 to 27. A record that was built goes back to the same object.
struct IEngineTypeInfo : ITypeInfo {
    virtual HRESULT __stdcall BuildAttributeRecord(AttributeRecord& record) = 0;
    virtual HRESULT __stdcall BuildFunctionRecord(UINT index, FunctionRecord& record) = 0;
    virtual HRESULT __stdcall BuildVariableRecord(UINT index, VariableRecord& record) = 0;
    virtual void __stdcall FreeAttributeRecord(AttributeRecord& record) = 0;
    virtual void __stdcall FreeFunctionRecord(FunctionRecord& record) = 0;
    virtual void __stdcall FreeVariableRecord(VariableRecord& record) = 0;
};

namespace runtime {

VARTYPE VarTypeOf(TypeCode code);
/// Pointers are followed. A type that the engine does not have gives TypeCode::Reserved26.
TypeCode TypeCodeOf(const TYPEDESC& type);

/// A dispatch type without functions and variables. A derived class supplies BuildAttributeRecord, GetNames
/// and GetIDsOfNames, and the builder of the records that it has; like every COM method,
/// none of them may throw.
class CEngineTypeInfo : public CountedObject<CEngineTypeInfo, IEngineTypeInfo> {
public:
    virtual ~CEngineTypeInfo() = default;

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;

    HRESULT __stdcall GetTypeAttr(TYPEATTR** attributes) override;
    HRESULT __stdcall GetFuncDesc(UINT index, FUNCDESC** function) override;
    HRESULT __stdcall GetVarDesc(UINT index, VARDESC** variable) override;
    void __stdcall ReleaseTypeAttr(TYPEATTR* attributes) override;
    void __stdcall ReleaseFuncDesc(FUNCDESC* function) override;
    void __stdcall ReleaseVarDesc(VARDESC* variable) override;
    /// A member has nothing but the first of its names.
    HRESULT __stdcall GetDocumentation(MEMBERID id, BSTR* name, BSTR* text, DWORD* helpContext,
                                       BSTR* helpFile) override;
    /// The instance's own IDispatch::Invoke.
    HRESULT __stdcall Invoke(void* instance, MEMBERID id, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                             EXCEPINFO* exception, UINT* badArgument) override;

    HRESULT __stdcall GetTypeComp(ITypeComp**) override { return E_NOTIMPL; }
    HRESULT __stdcall GetRefTypeOfImplType(UINT, HREFTYPE*) override { return E_NOTIMPL; }
    HRESULT __stdcall GetImplTypeFlags(UINT, INT*) override { return E_NOTIMPL; }
    HRESULT __stdcall GetRefTypeInfo(HREFTYPE, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT __stdcall GetMops(MEMBERID, BSTR*) override { return E_NOTIMPL; }
    HRESULT __stdcall GetContainingTypeLib(ITypeLib**, UINT*) override { return E_NOTIMPL; }
    HRESULT __stdcall GetDllEntry(MEMBERID, INVOKEKIND, BSTR*, BSTR*, WORD*) override {
        return TYPE_E_DLLFUNCTIONNOTFOUND;
    }
    HRESULT __stdcall AddressOfMember(MEMBERID, INVOKEKIND, void**) override {
        return TYPE_E_DLLFUNCTIONNOTFOUND;
    }
    HRESULT __stdcall CreateInstance(IUnknown*, REFIID, void**) override { return E_NOINTERFACE; }

    HRESULT __stdcall BuildFunctionRecord(UINT, FunctionRecord&) override { return E_INVALIDARG; }
    HRESULT __stdcall BuildVariableRecord(UINT, VariableRecord&) override { return E_INVALIDARG; }
    void __stdcall FreeAttributeRecord(AttributeRecord& record) override;
    void __stdcall FreeFunctionRecord(FunctionRecord& record) override;
    void __stdcall FreeVariableRecord(VariableRecord& record) override;

protected:
    struct TypeFacts {
        WORD functionCount = 0;
        WORD variableCount = 0;
        ULONG instanceSize = 0;
        WORD alignment = 1;
        std::uint32_t memberCount = 0;
    };

    /// Ends a GetNames: copies as many of the names as there is room for, or after a failure none.
    static HRESULT CopyNames(std::span<const CountedString* const> names, std::span<BSTR> copies,
                             UINT& count) noexcept;

    // Each fills the record with one new block, or answers E_OUTOFMEMORY.
    static HRESULT MakeAttributeRecord(const TypeFacts& facts, AttributeRecord& record) noexcept;
    static HRESULT MakeFunctionRecord(MEMBERID id, std::uint32_t callFlags, TypeCode result,
                                      std::span<const TypeCode> parameters, FunctionRecord& record) noexcept;
    static HRESULT MakeVariableRecord(MEMBERID id, TypeCode type, VariableRecord& record) noexcept;
};

}  // namespace runtime
}  // namespace engine
