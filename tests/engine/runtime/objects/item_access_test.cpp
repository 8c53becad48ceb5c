/*
 * Exercises indexed access to a value through InvokeValueItem, for scalars, associative arrays,
 * typed arrays, references and objects, and the lookup of call parameters through
 * GetCallParameter. Item packs its operands into an argument frame; for a put the last slot is the
 * value to store and the slots before it are the subscripts.
 */
#include "engine/runtime/objects/item_access.h"

#include "tests/support/automation/calls.h"
#include "tests/support/values/engine_containers.h"
#include "tests/support/values/scripted_object.h"

namespace engine::runtime {
namespace {

using namespace test;

template <class... Values>
std::wstring Item(ValueRecord& value, DispatchKind kind, const Values&... slots) {
    CArgFrame arguments(sizeof...(slots));
    // With no operands the fold below expands to nothing, which would leave the counter unused.
    [[maybe_unused]] std::uint32_t next = 0;
    (CopyValue(arguments[next++], slots), ...);
    ValueHolder result;
    InvokeValueItem(value, kind, arguments, result);
    return Contents(result);
}

constexpr DispatchKind kGet = DispatchKind::Get;
constexpr DispatchKind kPut = DispatchKind::Put;

TEST(DefaultItem, BuildsAndReadsNestedAssociativeArrays) {
    ValueHolder value = Integer(5);
    EXPECT_EQ(Item(value, kGet), L"5");
    EXPECT_ENGINE_ERROR(NotCollection, Item(value, kGet, Integer(1)));

    // A put with a subscript turns the plain 5 into an associative array, whereas the get above
    // refuses to treat it as a collection.
    Item(value, kPut, String(L"a"), Integer(1));
    EXPECT_ENGINE_ERROR(UndefinedSubscript, Item(value, kGet, String(L"a"), Integer(2)));
    // The element 'a' holds the scalar 1 and is replaced by a nested array, so the subscript that
    // was undefined a line earlier now exists.
    Item(value, kPut, String(L"a"), Integer(2), String(L"x"));
    EXPECT_EQ(Item(value, kGet, String(L"A"), Integer(2)), L"x");
    // The array is stored in itself as a snapshot, so the text below ends after one level instead
    // of forming a cycle.
    Item(value, kPut, String(L"self"), ReferenceTo(value));
    EXPECT_EQ(Contents(value), L"{'a':{2:x} 'self':{'a':{2:x}}}");
}

TEST(DefaultItem, KeepsToDeclaredTypesAndBounds) {
    // The pairs are count and lower bound: subscripts run 1 to 2 and 0 to 1, four elements in all.
    ValueHolder array = TypedArray({{2, 1}, {2, 0}}, TypeCode::Int32);
    Item(array, kPut, Integer(2), Integer(0), String(L"7.6"));
    EXPECT_EQ(Item(array, kGet, Integer(1), Integer(1)), L"0");
    // Elements lie in row order. Reading (1, 1) initialised the second to 0, the put rounded 7.6
    // to 8 in the third, and the untouched ones still show a dash.
    EXPECT_EQ(Contents(array), L"[- 0 8 -]");
    EXPECT_ENGINE_ERROR(WrongArgumentCount, Item(array, kGet, Integer(1)));
    EXPECT_ENGINE_ERROR(WrongArgumentCount, Item(array, kPut));
    EXPECT_ENGINE_ERROR(UndefinedSubscript, Item(array, kPut, Integer(3), Integer(0), Integer(1)));

    const TypeDescriptor integer{TypeCode::Int32};
    ValueHolder declared;
    InitDeclaredValue(declared, &integer);
    // The declared type stays and the value is converted, with 2.5 going up to 3. For the same
    // reason a subscript cannot turn this variable into an array.
    Item(declared, kPut, Real(2.5));
    EXPECT_EQ(Describe(declared), L"integer(4) 3");
    EXPECT_ENGINE_ERROR(NotCollection, Item(declared, kPut, Integer(1), Integer(1)));
}

TEST(DefaultItem, AssignsThroughAReferenceAndAsksAnObject) {
    ValueHolder variable;
    ValueHolder reference = ReferenceTo(variable);
    Item(reference, kPut, Integer(1));
    // Put went through the reference and set the variable to 1; PutRef replaces the reference
    // itself, so the two now hold 1 and 2.
    Item(reference, DispatchKind::PutRef, Integer(2));
    EXPECT_EQ(Contents(variable) + Contents(reference), L"12");

    ScriptedObject collection;
    ValueHolder object = collection.Value();
    Item(object, kGet, Integer(4));
    CArgFrame slots(3);
    for (int i = 0; i < 3; ++i) slots[i].SetInt32(i);
    // Passes two slots starting at slot 1: slot 1 is the subscript and slot 2 the value, logged as
    // 1=2. Slot 0 stays out of the call.
    PutObjectItem(collection, DispatchKind::PutRef, {slots, 1, 2});
    EXPECT_EQ(collection.calls, L"102/3(4);102/8(1=2);");
}

TEST(CallParameter, ComesFromItsSlotOrFromASingleAssociativeArray) {
    static constexpr StaticCountedString kWidth{L"Width"};
    static constexpr StaticCountedString kHeight{L"Height"};
    static constexpr struct : ArgumentNameList {
        // The name of parameter n stands at n + 1, as the first entry is null: parameter 1 is
        // Height.
        const CountedString* names[3];
    } kNames{{2}, {nullptr, &kWidth, &kHeight}};

    ValueHolder variable = Integer(5);
    CArgFrame arguments(1);
    arguments.memberInfo = &kNames;
    arguments[0].SetReference(&variable);
    const auto both = [&] {
        return Contents(GetCallParameter(arguments, 0)) + Contents(GetCallParameter(arguments, 1));
    };
    EXPECT_EQ(both(), L"5-");
    // The frame refers to the variable, so it sees the new value at once. A lone associative array
    // supplies parameters by name, regardless of case, hence Width is absent and Height is 9.
    variable = Assoc(String(L"height"), Integer(9));
    EXPECT_EQ(both(), L"-9");
}

}  // namespace
}  // namespace engine::runtime
