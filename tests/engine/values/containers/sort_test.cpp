#include "engine/values/containers/sort.h"

#include <algorithm>
#include <functional>

#include "engine/values/assignment/array_assignment.h"
#include "engine/values/stack/arg_frame.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/values/engine_containers.h"
#include "tests/support/values/scripted_object.h"

namespace engine {
namespace {

using namespace test;

/// Compares as integers and answers in a string, which the sort has to convert and release.
struct NumericSort : SortJob {
    explicit NumericSort(ValueHolder value) : collection(std::move(value)) {}

    ValueRecord& Collection() override { return collection; }

    void Compare(CArgFrame& arguments, ValueRecord& result) override {
        if (meddle) meddle();
        const std::int32_t first = ValueAsInt32(arguments[0]);
        const std::int32_t second = ValueAsInt32(arguments[1]);
        if (distances.empty() || distances.back() != second - first) distances.push_back(second - first);
        SetStringValue(result, std::to_wstring(first - second));
    }

    std::wstring Sort(SortOrder order = SortOrder::Ascending) {
        SortCollectionValue(*this, order);
        return Contents(collection);
    }

    ValueHolder collection;
    std::function<void()> meddle;
    std::vector<std::int32_t> distances;
};

ValueHolder Shuffled() {
    return Array({{5, -1}}, String(L"4"), Integer(1), String(L"5"), Real(3), String(L"2"));
}

TEST(Sort, OrdersAnArrayEitherWay) {
    EXPECT_EQ(NumericSort(Shuffled()).Sort(), L"[1 2 3 4 5]");
    EXPECT_EQ(NumericSort(Shuffled()).Sort(SortOrder::Descending), L"[5 4 3 2 1]");
    ExpectNoLeakUnderFailure([] { NumericSort(Shuffled()).Sort(); });
}

TEST(Sort, GapsShrinkByTenThirteenthsWithTheRuleOfEleven) {
    const auto gapsFor = [](std::int32_t count) {
        NumericSort job(Array({{count, 0}}));
        for (std::int32_t index = 0; index < count; ++index)
            ArrayOf(job.collection).elements[index].SetInt32(index);
        job.Sort();
        return job.distances;
    };
    EXPECT_EQ(gapsFor(12), (std::vector<std::int32_t>{11, 8, 6, 4, 3, 2, 1}));
    EXPECT_TRUE(gapsFor(1).empty());
    EXPECT_TRUE(gapsFor(0).empty());
}

TEST(Sort, AssociativeArrayIsRenumberedFromTheOptionBase) {
    NumericSort job(Assoc(String(L"b"), Integer(30), Integer(1), Integer(10), String(L"a"), Integer(20)));
    EXPECT_EQ(job.Sort(), L"{1:10 2:20 3:30}");
    EXPECT_EQ(LookupAssocEntryByText(AssocOf(job.collection), L"b"), nullptr);
    EXPECT_EQ(LookupAssocEntryByNumber(AssocOf(job.collection), 3)->value.int32, 30);
}

TEST(Sort, TypedElementsStayDeclared) {
    NumericSort job(TypedArray({{3, 0}}, TypeCode::Decimal));
    AssignArrayEqualShape(ArrayOf(job.collection), ArrayOf(Array({{3, 0}}, Integer(2), Integer(1))));
    EXPECT_EQ(job.Sort(), L"[0 1 2]");
    const ValueRecord& last = ArrayOf(job.collection).elements[2];
    EXPECT_TRUE(last.type.IsDeclared());
    EXPECT_EQ(last.descriptor, ElementTypeOf(ArrayOf(job.collection)));
    EXPECT_EQ(last.decimal, last.InlineDecimalBytes());
}

TEST(Sort, RefusesWhatIsNotAList) {
    EXPECT_ENGINE_ERROR(ForEachMultiDimensional, NumericSort(Array({{2, 0}, {2, 0}})).Sort());
    EXPECT_ENGINE_ERROR(InvalidValue, NumericSort(String(L"ba")).Sort());
}

TEST(Sort, ComparisonMayDestroyTheCollection) {
    NumericSort erased(Shuffled());
    erased.meddle = [&] { ClearValue(erased.collection); };
    EXPECT_ENGINE_ERROR(UndefinedSubscript, erased.Sort());

    NumericSort shrunk(Shuffled());
    shrunk.meddle = [&] {
        ResizeArrayValue(ArrayOf(shrunk.collection), *MakeArrayShape(Bounds{{1, 0}}, nullptr));
    };
    EXPECT_ENGINE_ERROR(UndefinedSubscript, shrunk.Sort());

    NumericSort thinned(Assoc(Integer(1), String(L"2"), Integer(2), String(L"1")));
    thinned.meddle = [&] { RemoveAssocEntryByNumber(AssocOf(thinned.collection), 2); };
    EXPECT_ENGINE_ERROR(UndefinedSubscript, thinned.Sort());
    EXPECT_EQ(EngineValueStack().top, 0u);
}

/// Orders named objects by their place in `ranked`.
struct RankedObjects : SortJob {
    ValueRecord& Collection() override { return collection; }

    void Compare(CArgFrame& arguments, ValueRecord& result) override {
        const auto rank = [&](const ValueRecord& argument) {
            EXPECT_FALSE(argument.type.OwnsPayload());
            return std::ranges::find(ranked, argument.object) - ranked.begin();
        };
        result.SetInt32(static_cast<std::int32_t>(rank(arguments[0]) - rank(arguments[1])));
    }

    std::vector<const IEngineObject*> ranked;
    ValueHolder collection;
};

TEST(Sort, ComparisonSeesTheNamedObjectsThemselves) {
    ScriptedObject first, second, third;
    RankedObjects job;
    job.ranked = {&first, &second, &third};
    job.collection = Array({{3, 0}});
    for (ValueRecord* element = ArrayOf(job.collection).elements;
         ScriptedObject * object : {&third, &first, &second}) {
        object->AddRef();
        element++->Set<IEngineObject*>(OwnedTypeWord(TypeCode::NamedObject), object);
    }
    SortCollectionValue(job, SortOrder::Ascending);

    const std::span<const ValueRecord> sorted = ElementsOf(ArrayOf(job.collection));
    EXPECT_EQ(sorted[0].object, &first);
    EXPECT_EQ(sorted[1].object, &second);
    EXPECT_EQ(sorted[2].object, &third);
    EXPECT_EQ(first.calls + second.calls + third.calls, L"");
    EXPECT_EQ(first.references + second.references + third.references, 3u);
    ClearValue(job.collection);
}

}  // namespace
}  // namespace engine
