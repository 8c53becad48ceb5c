// Structures as outside code sees them.
#include <gtest/gtest.h>

#include "engine/runtime/objects/type_info.h"
#include "engine/runtime/structures/structure_object.h"
#include "engine/values/containers/array.h"
#include "engine/values/errors/current_error.h"
#include "tests/engine/runtime/interpreter/probe.h"
#include "tests/support/automation/calls.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::runtime;

/// A value of a type with these fields, which outlives its unit. Fields may be of the type Inner.
ValueHolder NewStructure(const std::wstring& fields, const std::wstring& statement = L"") {
    // The macro is a temporary and is released when the statement ends, while the returned value
    // keeps its type.
    return Call(BuildMacro(L"DECLARE BEGIN\nTYPE Inner\na AS INTEGER(2)\nb AS INTEGER(1)\nEND\nTYPE T\n" +
                           fields + L"\nEND\nEND\nPUBLIC FUNCTION Main() AS T\n" + statement + L"\nEND\n")
                    ->Face(),
                L"Main");
}

TEST(Structure, LayoutFollowsTheAlignmentOfItsFields) {
    const struct {
        const wchar_t* fields;
        // The first two numbers are the alignment and the size in bytes. A one-byte integer, three
        // bytes of padding and a four-byte integer give 4 and 8. Inner takes 4 bytes, so three of
        // them after one byte and its padding end at 14. The end of the whole isn't padded: a REAL
        // that ends at 12 and a two-byte integer give 14, not 16. Each BYREF field takes 4 bytes.
        StructureLayout expected;
        const wchar_t* statement = L"";
    } kCases[] = {
        {L"a AS INTEGER(1)\nb AS INTEGER", {4, 8}},
        {L"a AS BOOLEAN\nb AS REAL\nc AS INTEGER(2)", {4, 14}},
        {L"a AS DECIMAL\nb AS DATE\nc AS INTERVAL\nd AS BINARY(3)", {1, 37}},
        {L"a AS STRING(3)\nb AS STRING(3, 2)", {2, 10}},
        {L"a AS STRING\nb AS STRING(0, 2)", {4, 8, 1, 4}, L"Main.a, Main.b = \"abc\""},
        {L"a AS STRING\nb AS Inner\nc AS BINARY", {4, 12, 1, 1}},
        {L"a AS INTEGER(1)\nb(3) AS Inner", {2, 14}},
        {L"BYREF a AS STRING(3)\nBYREF b AS Inner\nBYREF c AS STRING\nBYREF d AS REAL", {4, 16, 2, 7, 1}},
    };
    for (const auto& [fields, expected, statement] : kCases) {
        const ValueHolder value = NewStructure(fields, statement);
        EXPECT_EQ(LayOutStructure(*AsStructure(*value.object)), expected) << ToUtf8(fields);
    }
}

TEST(Structure, FieldsAreMembersCountedFromOne) {
    const ValueHolder value = NewStructure(L"Width AS INTEGER\nTitle AS STRING");
    EXPECT_EQ(value.object->MemberIdByName(L"title"), 2);
    // COM requires the new value of a property to be named DISPID_PROPERTYPUT. The INTEGER field
    // rounds 2.5 to 3, and the other 3 in the result is VT_I4.
    Dispatch(*value.object, L"Width", {Variant(VT_R8, 2.5)}, {DISPID_PROPERTYPUT}, DISPATCH_PROPERTYPUT);
    EXPECT_EQ(Show(Dispatch(*value.object, L"Width").result), L"3 3");
    // The numbers just outside the valid range of 1 to 2.
    for (const DISPID id : {0, 3}) {
        CArgFrame noArguments;
        ValueHolder result;
        EXPECT_ENGINE_ERROR(UndefinedMethod,
                            value.object->InvokeMember(id, nullptr, DispatchKind::Get, noArguments, result));
    }
}

TEST(Structure, AnArrayKeepsTheTypeOfElementsThatWereNeverUsed) {
    MacroPtr macro = BuildMacro(
        LR"(
DECLARE TYPE Pair
  first AS INTEGER
  second AS STRING
END TYPE
PUBLIC FUNCTION Main()
  DECLARE VARIABLE pairs(2) AS Pair
  Main = pairs
END FUNCTION
)");
    CArgFrame noArguments;
    ValueHolder pairs;
    macro->Face().InvokeMember(0, nullptr, DispatchKind::Get, noArguments, pairs);
    // Releases the macro before any element has been used. The array alone must then know the type
    // Pair, since asking for element 1 has to produce a structure whose second field is found.
    macro = nullptr;
    EXPECT_EQ(GetArrayElement(ArrayOf(pairs), 1).object->MemberIdByName(L"second"), 2);
}

TEST(Structure, DescribesItsFields) {
    classlib::ComPtr<ITypeInfo> info;
    ASSERT_EQ(NewStructure(L"Width AS INTEGER\nTitle AS STRING").object->GetTypeInfo(0, 0, info.put()), S_OK);

    VARDESC* variable = nullptr;
    // Descriptions are indexed from 0 but member IDs count from 1: index 1 is Title, whose ID is
    // 2, and index 2 is already past the end.
    EXPECT_EQ(info->GetVarDesc(2, &variable), E_INVALIDARG);
    ASSERT_EQ(info->GetVarDesc(1, &variable), S_OK);
    EXPECT_EQ(variable->elemdescVar.tdesc.vt, VT_BSTR);
    classlib::UniqueBstr name;
    EXPECT_EQ(info->GetDocumentation(variable->memid, name.put(), nullptr, nullptr, nullptr), S_OK);
    EXPECT_STREQ(name.get(), L"Title");
    info->ReleaseVarDesc(variable);

    MEMBERID id = 0;
    // The same string serves as input here, and its owner still frees it.
    BSTR names[] = {name.get()};
    EXPECT_EQ(info->GetIDsOfNames(names, 1, &id), S_OK);
    EXPECT_EQ(id, 2);
    EXPECT_EQ(info->GetDocumentation(3, name.put(), nullptr, nullptr, nullptr), TYPE_E_ELEMENTNOTFOUND);
}

}  // namespace
}  // namespace test
