/*
 * Translates between engine type codes and automation types, and builds and frees the descriptions
 * that ITypeInfo hands out. The standard getters run the matching record builder, pass on only its
 * description pointer and drop the rest of the record. This works because each Make function puts
 * all its data in one heap block that begins with the description, so one free ends it, whether
 * through a Release method or a Free method.
 */
#include "engine/runtime/objects/type_info.h"

#include <algorithm>
#include <cstring>

#include "classlib/owners.h"
#include "engine/values/memory/heap.h"

namespace engine::runtime {
namespace {

struct TypePair {
    TypeCode code;
    VARTYPE varType;
};

/// Read in both directions; the first row that matches counts.
constexpr TypePair kTypePairs[] = {
    {TypeCode::Void, VT_VOID},       {TypeCode::Nil, VT_EMPTY},       {TypeCode::Nil, VT_NULL},
    {TypeCode::Boolean, VT_BOOL},    {TypeCode::Int8, VT_I1},         {TypeCode::Int16, VT_I2},
    {TypeCode::Int32, VT_I4},        {TypeCode::Real4, VT_R4},        {TypeCode::Real8, VT_R8},
    {TypeCode::Currency, VT_CY},     {TypeCode::DateTime, VT_DATE},   {TypeCode::Date, VT_DATE},
    {TypeCode::Time, VT_DATE},       {TypeCode::String, VT_BSTR},     {TypeCode::Object, VT_DISPATCH},
    {TypeCode::Unknown, VT_UNKNOWN}, {TypeCode::Variant, VT_VARIANT},
};

/// A zeroed description with `extra` more bytes behind it, or null.
template <class Description>
Description* TryAllocDescription(std::size_t extra = 0) noexcept {
    const std::size_t size = sizeof(Description) + extra;
    void* block = TryAllocBytes(size);
    // Zeroing gives every field that the Make functions leave unset a null or zero value.
    return static_cast<Description*>(block ? std::memset(block, 0, size) : nullptr);
}

}  // namespace

// Several codes can share one VARTYPE: DateTime, Date and Time all give VT_DATE. A code without a
// row gives VT_VARIANT.
VARTYPE VarTypeOf(TypeCode code) {
    const TypePair* pair = std::ranges::find(kTypePairs, code, &TypePair::code);
    return pair != std::end(kTypePairs) ? pair->varType : VARTYPE{VT_VARIANT};
}

// Not an exact inverse of VarTypeOf, because the first matching row wins: Date becomes VT_DATE,
// which comes back as DateTime. A VT_PTR to VT_I4 gives Int32.
TypeCode TypeCodeOf(const TYPEDESC& type) {
    const TYPEDESC* pointee = &type;
    while (pointee->vt == VT_PTR) pointee = pointee->lptdesc;
    const TypePair* pair = std::ranges::find(kTypePairs, pointee->vt, &TypePair::varType);
    return pair != std::end(kTypePairs) ? pair->code : TypeCode::Reserved26;
}

HRESULT CEngineTypeInfo::QueryInterface(REFIID id, void** object) {
    return AnswerQuery(id == IID_ITypeInfo || id == IID_IUnknown ? this : nullptr, object);
}

HRESULT CEngineTypeInfo::GetTypeAttr(TYPEATTR** attributes) {
    if (!attributes) return E_INVALIDARG;
    AttributeRecord record;
    // The record starts out empty, so a builder that fails without touching it leaves the caller a
    // null pointer.
    const HRESULT status = BuildAttributeRecord(record);
    *attributes = record.attributes;
    return status;
}

HRESULT CEngineTypeInfo::GetFuncDesc(UINT index, FUNCDESC** function) {
    if (!function) return E_INVALIDARG;
    FunctionRecord record;
    const HRESULT status = BuildFunctionRecord(index, record);
    *function = record.function;
    return status;
}

HRESULT CEngineTypeInfo::GetVarDesc(UINT index, VARDESC** variable) {
    if (!variable) return E_INVALIDARG;
    VariableRecord record;
    const HRESULT status = BuildVariableRecord(index, record);
    *variable = record.variable;
    return status;
}

void CEngineTypeInfo::ReleaseTypeAttr(TYPEATTR* attributes) {
    FreeBytes(attributes);
}

// The parameter descriptions and type codes lie in the same block, so they go with it.
void CEngineTypeInfo::ReleaseFuncDesc(FUNCDESC* function) {
    FreeBytes(function);
}

void CEngineTypeInfo::ReleaseVarDesc(VARDESC* variable) {
    FreeBytes(variable);
}

HRESULT CEngineTypeInfo::GetDocumentation(MEMBERID id, BSTR* name, BSTR* text, DWORD* helpContext,
                                          BSTR* helpFile) {
    if (text) *text = nullptr;
    if (helpContext) *helpContext = 0;
    if (helpFile) *helpFile = nullptr;
    classlib::UniqueBstr found;
    UINT count = 0;
    // Asks for one name only. If the caller passed no place for it, `found` frees the string on
    // return.
    const HRESULT status = GetNames(id, found.put(), 1, &count);
    if (name) *name = found.release();
    return status;
}

// `count` ends as the number of entries filled, the smaller of the two sizes: three names with
// room for two give 2.
HRESULT CEngineTypeInfo::CopyNames(std::span<const CountedString* const> names, std::span<BSTR> copies,
                                   UINT& count) noexcept {
    for (count = 0; count < std::min(names.size(), copies.size()); ++count) {
        const CountedString* name = names[count];
        copies[count] = name ? SysAllocStringLen(name->Units(), name->Length()) : nullptr;
        // A null name is copied as a null string and still counts. Only a null copy of a real name
        // means that memory ran out.
        if (copies[count] || !name) continue;
        while (count > 0) SysFreeString(std::exchange(copies[--count], nullptr));
        // By now the earlier copies are freed and nulled, and the loop has brought `count` back to
        // 0. If the third copy fails, entries 1 and 0 are freed in that order.
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

HRESULT CEngineTypeInfo::Invoke(void* instance, MEMBERID id, WORD flags, DISPPARAMS* parameters,
                                VARIANT* result, EXCEPINFO* exception, UINT* badArgument) {
    if (!instance) return E_INVALIDARG;
    // The cast from void* adjusts nothing, so `instance` must have been passed as exactly an
    // IDispatch pointer.
    return static_cast<IDispatch*>(instance)->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, parameters,
                                                     result, exception, badArgument);
}

void CEngineTypeInfo::FreeAttributeRecord(AttributeRecord& record) {
    // The record is emptied before its block is freed, so the caller keeps no dangling pointer in
    // it.
    ReleaseTypeAttr(std::exchange(record, {}).attributes);
}

void CEngineTypeInfo::FreeFunctionRecord(FunctionRecord& record) {
    ReleaseFuncDesc(std::exchange(record, {}).function);
}

void CEngineTypeInfo::FreeVariableRecord(VariableRecord& record) {
    ReleaseVarDesc(std::exchange(record, {}).variable);
}

HRESULT CEngineTypeInfo::MakeAttributeRecord(const TypeFacts& facts, AttributeRecord& record) noexcept {
    auto* attributes = TryAllocDescription<TYPEATTR>();
    if (!attributes) return E_OUTOFMEMORY;
    // From here on nothing can fail. The record is written only at the end, so after E_OUTOFMEMORY
    // it is as the caller left it.
    attributes->lcid = LOCALE_USER_DEFAULT;
    attributes->memidConstructor = MEMBERID_NIL;
    attributes->memidDestructor = MEMBERID_NIL;
    attributes->cbSizeInstance = facts.instanceSize;
    attributes->typekind = TKIND_DISPATCH;
    attributes->cFuncs = facts.functionCount;
    attributes->cVars = facts.variableCount;
    attributes->cbAlignment = facts.alignment;
    record = {attributes, facts.memberCount};
    return S_OK;
}

// The block holds the description, then those of the parameters, then the type codes.
HRESULT CEngineTypeInfo::MakeFunctionRecord(MEMBERID id, std::uint32_t callFlags, TypeCode result,
                                            std::span<const TypeCode> parameters,
                                            FunctionRecord& record) noexcept {
    const std::size_t count = parameters.size();
    // One type code more than there are parameters, for the result. Two parameters need two
    // ELEMDESC and three type codes behind the FUNCDESC.
    auto* function = TryAllocDescription<FUNCDESC>(count * sizeof(ELEMDESC) + (count + 1) * sizeof(TypeCode));
    if (!function) return E_OUTOFMEMORY;
    auto* elements = reinterpret_cast<ELEMDESC*>(function + 1);
    // The codes come last, behind the ELEMDESC array, whose alignment needs are the stricter ones.
    auto* types = reinterpret_cast<TypeCode*>(elements + count);

    function->memid = id;
    function->funckind = FUNC_DISPATCH;
    function->invkind = INVOKE_FUNC;
    function->callconv = CC_CDECL;
    function->cParams = static_cast<SHORT>(count);
    function->lprgelemdescParam = count != 0 ? elements : nullptr;
    function->elemdescFunc.tdesc.vt = VarTypeOf(result);
    types[0] = result;
    for (std::size_t i = 0; i < count; ++i) {
        elements[i].tdesc.vt = VarTypeOf(parameters[i]);
        // Shifted by one against `elements`, because slot 0 holds the result's code.
        types[i + 1] = parameters[i];
    }
    // `types` points into the function's own block: it must not be freed separately, nor used once
    // the function is released.
    record = {function, callFlags, types};
    return S_OK;
}

HRESULT CEngineTypeInfo::MakeVariableRecord(MEMBERID id, TypeCode type, VariableRecord& record) noexcept {
    auto* variable = TryAllocDescription<VARDESC>();
    if (!variable) return E_OUTOFMEMORY;
    variable->memid = id;
    variable->elemdescVar.tdesc.vt = VarTypeOf(type);
    variable->varkind = VAR_DISPATCH;
    record = {variable, type};
    return S_OK;
}

}  // namespace engine::runtime
