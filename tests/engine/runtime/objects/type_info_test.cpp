/*
 * Checks how type information describes methods, both for a class that builds its own records and
 * for an outside COM object wrapped by a forwarding implementation. A function record pairs a
 * standard FUNCDESC with a list of engine type codes, which keeps types that a VARTYPE cannot
 * express. Records obtained from a Build call go back through the matching Free call on the same
 * object.
 */
#include "engine/runtime/objects/type_info.h"

#include "tests/support/allocation/counted_heap.h"
#include "tests/support/automation/calls.h"
#include "tests/support/com_apartment.h"

namespace engine::runtime {
namespace {

using namespace test;

// Supplies just the two record builders; the base class derives GetTypeAttr and GetVarDesc from
// them. The name lookups are not needed here and fail.
class CSampleTypeInfo final : public CEngineTypeInfo {
    HRESULT __stdcall BuildAttributeRecord(AttributeRecord& record) override {
        return MakeAttributeRecord({.functionCount = 1}, record);
    }
    HRESULT __stdcall BuildFunctionRecord(UINT, FunctionRecord& record) override {
        constexpr TypeCode kParameters[] = {TypeCode::Time, TypeCode::Decimal, TypeCode::Int8};
        return MakeFunctionRecord(7, 1, TypeCode::String, kParameters, record);
    }
    HRESULT __stdcall GetNames(MEMBERID, BSTR*, UINT, UINT*) override { return E_NOTIMPL; }
    HRESULT __stdcall GetIDsOfNames(LPOLESTR*, UINT, MEMBERID*) override { return E_NOTIMPL; }
    HRESULT __stdcall GetDocumentation(MEMBERID, BSTR*, BSTR*, DWORD*, BSTR*) override { return E_NOTIMPL; }
};

TEST(EngineTypeInfo, DescribesAFunctionInOneBlock) {
    const classlib::ComPtr<IEngineTypeInfo> info = MakeObject<CSampleTypeInfo>();
    // Counted after the object exists, so the comparison at the end covers the records and
    // attributes alone.
    const long blocks = LiveBlocks();
    FunctionRecord record;
    ASSERT_EQ(info->BuildFunctionRecord(0, record), S_OK);
    const FUNCDESC& function = *record.function;
    const ELEMDESC* parameters = function.lprgelemdescParam;
    EXPECT_EQ(std::tuple(function.memid, function.cParams, function.funckind),
              std::tuple(7, 3, FUNC_DISPATCH));
    // Decimal appears as VT_VARIANT here, while the engine codes checked next still say Decimal.
    EXPECT_EQ((std::vector<int>{function.elemdescFunc.tdesc.vt, parameters[0].tdesc.vt,
                                parameters[1].tdesc.vt, parameters[2].tdesc.vt}),
              (std::vector<int>{VT_BSTR, VT_DATE, VT_VARIANT, VT_I1}));
    // The return type comes first, followed by the parameters: 1 + 3 = 4 codes.
    EXPECT_EQ(std::vector(record.types, record.types + 4),
              (std::vector{TypeCode::String, TypeCode::Time, TypeCode::Decimal, TypeCode::Int8}));
    info->FreeFunctionRecord(record);

    TYPEATTR* attributes;
    ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(std::tuple(attributes->typekind, attributes->cFuncs), std::tuple(TKIND_DISPATCH, 1));
    info->ReleaseTypeAttr(attributes);
    VARDESC* variable;
    // The type has no variables, so index 0 is already invalid, and the output pointer must still
    // be set to null.
    EXPECT_EQ(info->GetVarDesc(0, &variable), E_INVALIDARG);
    EXPECT_EQ(variable, nullptr);
    EXPECT_EQ(LiveBlocks(), blocks);
}

TEST(ForwardingTypeInfo, GivesAnOutsideMethodsTypesAsEngineCodes) {
    // Declared first so that COM is initialised before the dictionary is created and is left after
    // the pointers below are released.
    const ComApartment com;
    const ObjectPtr dictionary = NewDictionary();
    classlib::ComPtr<IEngineTypeInfo> info;
    ASSERT_EQ(dictionary->GetEngineTypeInfo(0, LOCALE_USER_DEFAULT, info.put()), S_OK);

    AttributeRecord attributes;
    ASSERT_EQ(info->BuildAttributeRecord(attributes), S_OK);
    const DISPID exists = dictionary->MemberIdByName(L"Exists");
    std::vector<TypeCode> types;
    for (UINT index = 0; index < attributes.memberCount; ++index) {
        FunctionRecord record;
        ASSERT_EQ(info->BuildFunctionRecord(index, record), S_OK);
        // Matching by member id avoids relying on the order of the functions. The codes are copied
        // out because the record is freed right after.
        if (record.function->memid == exists)
            types.assign(record.types, record.types + 1 + record.function->cParams);
        info->FreeFunctionRecord(record);
    }
    info->FreeAttributeRecord(attributes);
    EXPECT_EQ(types, (std::vector{TypeCode::Boolean, TypeCode::Variant}));
}

}  // namespace
}  // namespace engine::runtime
