#include "engine/values/containers/array.h"

#include <algorithm>

#include "classlib/exception.h"
#include "engine/values/assignment/array_assignment.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/values/engine_containers.h"
#include "tests/support/values/scripted_object.h"

namespace engine {
namespace {

using namespace test;

/// Each element is its own flat index, as a string, so that it owns memory.
ValueHolder Numbered(const Bounds& bounds) {
    ValueHolder array = Array(bounds);
    for (int index = 0; ValueRecord & element : ElementsOf(ArrayOf(array))) {
        SetStringValue(element, std::to_wstring(index++));
    }
    return array;
}

void Resize(ValueRecord& array, const Bounds& bounds) {
    const auto shape = MakeArrayShape(bounds, nullptr);
    shape->element = ElementTypeOf(ArrayOf(array));
    ResizeArrayValue(ArrayOf(array), *shape);
}

TEST(Array, SubscriptsAreRowMajorAndBounded) {
    const struct {
        Bounds bounds;
        std::vector<std::int32_t> subscripts;
        const wchar_t* expected;
    } cases[] = {
        {{{2, 1}, {3, 0}}, {2, 2}, L"5"},
        {{{2, 1}, {3, 0}}, {1, 1}, L"1"},
        {{{2, 1}, {3, 0}}, {3, 0}, L"none"},
        {{{2, 1}, {3, 0}}, {1, 3}, L"none"},
        {{{2, 1}, {3, 0}}, {1}, L"none"},
        {{{3, -2}}, {-1}, L"1"},
        {{{3, -2}}, {-3}, L"none"},
        {{{3, -2}}, {INT32_MAX}, L"none"},
        {{{2, INT32_MAX - 1}}, {INT32_MIN}, L"none"},
        {{}, {}, L"0"},
    };
    for (const auto& row : cases) {
        const ValueHolder array = Numbered(row.bounds);
        const ValueRecord* element = ArrayElementAt(ArrayOf(array), row.subscripts);
        EXPECT_EQ(element ? TextOf(*element) : L"none", row.expected) << "row " << &row - cases;
    }

    const ValueHolder array = Numbered({{2, 1}, {3, 0}});
    const ValueHolder one = String(L"1");
    const ValueRecord subscripts[] = {Real(1.5), one};
    EXPECT_EQ(ArrayElementAt(ArrayOf(array), subscripts), &ArrayOf(array).elements[4]);
}

TEST(Array, ShapeWhoseSizeWouldWrapIsOutOfMemory) {
    for (const Bounds& bounds :
         {Bounds{{0x10000, 0}, {0x10000, 0}}, Bounds{{0x0AAAAAAB, 0}}, Bounds{{-1, 0}}}) {
        EXPECT_THROW(Array(bounds), classlib::CMemoryException*);
    }
}

TEST(Array, TypedElementIsNilUntilFetchedAndCopiesUseTheirOwnDescriptor) {
    const ValueHolder array = TypedArray({{2, 0}}, TypeCode::Int32);
    EXPECT_EQ(GetArrayElement(ArrayOf(array), 1).type, kInt32Type.With(kDeclaredBit));
    EXPECT_EQ(Contents(array), L"[- 0]");

    ValueHolder copy;
    DuplicateValue(copy, array);
    EXPECT_EQ(ArrayOf(copy).elements[0].type, kNilType);
    EXPECT_TRUE(ArrayOf(copy).elements[1].type.IsDeclared());
    EXPECT_EQ(ArrayOf(copy).elements[1].descriptor, ElementTypeOf(ArrayOf(copy)));
    EXPECT_NE(ElementTypeOf(ArrayOf(copy)), ElementTypeOf(ArrayOf(array)));
}

TEST(Array, ResizeKeepsTheElementsWhoseSubscriptsRemain) {
    const struct {
        Bounds from, to;
        const wchar_t* expected;
    } cases[] = {
        {{{3, 0}}, {{3, 0}}, L"[0 1 2]"},
        {{{3, 0}}, {{5, 0}}, L"[0 1 2 - -]"},
        {{{4, 0}}, {{3, 0}}, L"[0 1 2]"},
        {{{9, 0}}, {{1, 0}}, L"[0]"},
        {{{4, 0}}, {{4, 2}}, L"[2 3 - -]"},
        {{{3, 0}}, {{4, -2}}, L"[- - 0 1]"},
        {{{3, INT32_MIN}}, {{2, INT32_MAX - 1}}, L"[- -]"},
        {{{2, 0}, {3, 0}}, {{3, 0}, {2, 1}}, L"[1 2 4 5 - -]"},
        {{{2, 0}, {2, 0}}, {{2, 1}, {3, 0}}, L"[2 3 - - - -]"},
        {{{2, 0}, {2, 0}}, {{3, 0}, {2, 0}}, L"[0 1 2 3 - -]"},
        {{{2, 0}}, {{2, 7}, {2, 0}}, L"[0 1 - -]"},
        {{{4, 0}}, {{1, 1}, {4, 0}}, L"[0 1 2 3]"},
        {{{2, 5}, {2, 0}}, {{3, 0}}, L"[0 1 -]"},
        {{}, {{2, 1}}, L"[0 -]"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        ValueHolder array = Numbered(row.from);
        Resize(array, row.to);
        EXPECT_EQ(Contents(array), row.expected);
        EXPECT_TRUE(std::ranges::equal(BoundsOf(ArrayOf(array)), row.to));
    }
}

TEST(Array, ElementsThatResizingDroppedDoNotComeBack) {
    ValueHolder array = Numbered({{4, 0}});
    Resize(array, {{2, 0}});
    Resize(array, {{4, 0}});
    EXPECT_EQ(Contents(array), L"[0 1 - -]");
}

TEST(Array, GrowingOneByOneSeldomMovesAndKeepsElementsTyped) {
    ValueHolder array = TypedArray({{1, 0}}, TypeCode::Decimal);
    ValueHolder number = String(L"12.5");
    StoreValue(GetArrayElement(ArrayOf(array), 0), number);
    int moves = 0;
    for (std::int32_t count = 2; count <= 2000; ++count) {
        const ValueRecord* before = ArrayOf(array).elements;
        Resize(array, {{count, 0}});
        moves += ArrayOf(array).elements != before;
    }
    EXPECT_LT(moves, 30);
    const ValueRecord& first = ArrayOf(array).elements[0];
    EXPECT_TRUE(first.type.IsDeclared());
    EXPECT_EQ(first.descriptor, ElementTypeOf(ArrayOf(array)));
    EXPECT_EQ(first.decimal, first.InlineDecimalBytes());
    EXPECT_EQ(TextOf(first), L"12.5");
}

TEST(Array, ElementsOfALargeArrayThatWentAreNilInTheNextOne) {
    // Above half a megabyte of elements, a block is kept for the next array of about its size.
    const struct {
        std::int32_t first;
        std::int32_t then;
    } rows[] = {{40000, 40000}, {40000, 25000}, {40000, 80000}, {80000, 30000}, {100, 40000}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.first << " then " << row.then);
        Numbered({{row.first, 0}});
        ValueHolder array = Array({{row.then, 0}});
        EXPECT_TRUE(
            std::ranges::all_of(ElementsOf(ArrayOf(array)), [](const ValueRecord& e) { return e.IsNil(); }));
        for (int index = 0; ValueRecord & element : ElementsOf(ArrayOf(array))) {
            SetStringValue(element, std::to_wstring(index++));
        }
        EXPECT_EQ(TextOf(ArrayOf(array).elements[row.then - 1]), std::to_wstring(row.then - 1));
    }
}

TEST(Array, AssignmentConvertsToTheElementTypeAndStopsAtAFailure) {
    ValueHolder target = TypedArray({{3, 1}}, TypeCode::Int8);
    const auto assign = [&](const ValueRecord& source) {
        AssignArrayEqualShape(ArrayOf(target), ArrayOf(source));
    };
    assign(Array({{3, 1}}, Real(2.5), ValueHolder(), String(L"7")));
    EXPECT_EQ(Contents(target), L"[3 - 7]");
    EXPECT_EQ(ArrayOf(target).elements[2].type, BaseTypeWord(TypeCode::Int8).With(kDeclaredBit));

    EXPECT_NE(ErrorOf([&] {
                  assign(Array({{3, 1}}, Integer(1), Integer(300), Integer(2)));
              }),
              EngineError::None);
    EXPECT_EQ(Contents(target), L"[1 - 7]");
    EXPECT_ENGINE_ERROR(ArrayShapeMismatch, assign(Array({{3, 0}})));
    EXPECT_ENGINE_ERROR(ArrayShapeMismatch, assign(Array({{1, 1}, {3, 1}})));
}

TEST(Array, MayBeAssignedItselfOrOneOfItsElements) {
    ValueHolder array = Array({{2, 0}}, Numbered({{2, 0}}), Assoc(Integer(1), String(L"x")));
    ArrayValue& payload = ArrayOf(array);
    AssignArrayEqualShape(payload, payload);
    EXPECT_EQ(Contents(array), L"[[0 1] {1:x}]");

    ValueHolder other;
    DuplicateValue(other, array);
    AssignArrayFromAssoc(ArrayOf(other), AssocOf(ArrayOf(other).elements[1]));
    EXPECT_EQ(Contents(other), L"[- x]");

    AssignArrayEqualShape(payload, ArrayOf(payload.elements[0]));
    EXPECT_EQ(Contents(array), L"[0 1]");
}

TEST(Array, ConvertsToAndFromNestedAssociativeArrays) {
    const ValueHolder source = Numbered({{2, 1}, {2, -1}});
    ValueHolder assoc = Assoc();
    ArrayToAssoc(AssocOf(assoc), ArrayOf(source));
    EXPECT_EQ(Contents(assoc), L"{1:{-1:0 0:1} 2:{-1:2 0:3}}");

    // An element of a typed array that was never set goes over as its type's initial value.
    ValueHolder typed = TypedArray({{2, 1}}, TypeCode::Int16);
    ValueHolder twelve = Integer(12);
    StoreArrayElement(ArrayOf(typed), 1, twelve);
    ValueHolder fromTyped = Assoc();
    ArrayToAssoc(AssocOf(fromTyped), ArrayOf(typed));
    EXPECT_EQ(Contents(fromTyped), L"{1:0 2:12}");

    ValueHolder target = TypedArray({{2, 1}, {3, -1}}, TypeCode::Int32);
    const auto assign = [&](const ValueRecord& from) {
        AssignArrayFromAssoc(ArrayOf(target), AssocOf(from));
    };
    assign(assoc);
    EXPECT_EQ(Contents(target), L"[0 1 - 2 3 -]");
    EXPECT_EQ(ArrayOf(target).elements[4].type, kInt32Type.With(kDeclaredBit));

    EXPECT_ENGINE_ERROR(UndefinedSubscript, assign(Assoc(Integer(3), Assoc())));
    EXPECT_ENGINE_ERROR(UndefinedSubscript, assign(Assoc(String(L"1"), Assoc())));
    EXPECT_ENGINE_ERROR(ArrayShapeMismatch, assign(Assoc(Integer(1), Integer(5))));
    EXPECT_EQ(Contents(target), L"[- - - - - -]");
}

TEST(Array, DeepCopyIsUnharmedByADuplicatorThatFreesTheSource) {
    ScriptedObject named, duplicate;
    ValueHolder containers[] = {
        Array({{3, 1}}, Integer(0), String(L"text"), Array({{1, 0}}, String(L"x"))),
        Assoc(Integer(1), Integer(0), Integer(2), String(L"text"), Integer(3), Array({{1, 0}}, String(L"x"))),
    };
    for (ValueRecord* first : {&ArrayOf(containers[0]).elements[0], &AssocOf(containers[1]).first->value}) {
        named.AddRef();
        first->Set<IEngineObject*>(OwnedTypeWord(TypeCode::NamedObject), &named);
    }

    for (ValueHolder& container : containers) {
        ValueRecord& text = container.Is(TypeCode::Array) ? ArrayOf(container).elements[1]
                                                          : AssocOf(container).first->next->value;
        named.get = [&](ValueRecord& result) {
            *const_cast<CountedString*>(text.string)->Units() = L'?';
            ClearValue(container);
            duplicate.AddRef();
            result.Set<IEngineObject*>(OwnedTypeWord(TypeCode::NamedObject), &duplicate);
        };
        ValueHolder copy;
        CopyValue(copy, container);
        ASSERT_EQ(ErrorOf([&] { MakeValueOwned(copy); }), EngineError::None);

        std::vector<const ValueRecord*> items;
        if (copy.Is(TypeCode::Array)) {
            for (const ValueRecord& element : ElementsOf(ArrayOf(copy))) items.push_back(&element);
        } else {
            for (const AssocEntry* entry = AssocOf(copy).first; entry; entry = entry->next) {
                items.push_back(&entry->value);
            }
        }
        ASSERT_EQ(items.size(), 3u);
        EXPECT_TRUE(items[0]->Is(TypeCode::NamedObject) && items[0]->object == &duplicate);
        EXPECT_EQ(Contents(*items[1]), L"text");
        EXPECT_EQ(Contents(*items[2]), L"[x]");
    }
    EXPECT_EQ(named.references, 0u);
}

TEST(Array, SurvivesRunningOutOfMemory) {
    ValueHolder array = Numbered({{2, 0}});
    FailEachAllocation(
        [&] {
            Resize(array, {{2, 0}, {3, 0}});
        },
        [&] { EXPECT_EQ(Contents(array), L"[0 1]"); });

    ExpectNoLeakUnderFailure([&] {
        ValueHolder nested = Array({{2, 0}}, array, array);
        ValueHolder assoc = Assoc();
        ArrayToAssoc(AssocOf(assoc), ArrayOf(nested));
        AssignArrayFromAssoc(ArrayOf(nested), AssocOf(assoc));
        AssignArrayEqualShape(ArrayOf(nested), ArrayOf(nested));
        Resize(nested, {{1, 0}});
        Resize(nested, {{3, 1}});
    });
}

}  // namespace
}  // namespace engine
