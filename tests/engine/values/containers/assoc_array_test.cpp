#include "engine/values/containers/assoc_array.h"

#include <algorithm>
#include <random>

#include "engine/values/calendar/calendar_types.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/values/engine_containers.h"

namespace engine {
namespace {

using namespace test;

ValueHolder Date(std::uint16_t year, std::uint8_t month, std::uint8_t day) {
    ValueHolder value;
    value.Set(BaseTypeWord(TypeCode::Date), DateValue{day, month, year});
    return value;
}

TEST(AssocArray, TellsWhichKeysAreTheSame) {
    const std::wstring longKey(300, L'a');
    const struct {
        ValueHolder first, second;
        bool same;
    } cases[] = {
        {Real(3.5), Integer(4), true},
        {ValueHolder(), Integer(0), true},
        {String(L"4"), Integer(4), false},
        {String(L"Name"), String(L"ＮＡＭＥ"), true},
        {String(L"ｶﾞｷ"), String(L"ガキ"), true},
        {String(L"がき"), String(L"ガキ"), false},
        {String(L"ab"), String(L"abc"), false},
        {String(L""), Integer(static_cast<std::int32_t>(HashAssocKey(L""))), false},
        {String(longKey), String(std::wstring(300, L'A')), true},
        {Date(2024, 3, 5), String(TextOf(Date(2024, 3, 5))), true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        ValueHolder array = Assoc();
        const AssocEntry* first = GetOrAddAssocEntry(AssocOf(array), row.first);
        EXPECT_EQ(LookupAssocEntry(AssocOf(array), row.second), row.same ? first : nullptr);
        EXPECT_EQ(GetOrAddAssocEntry(AssocOf(array), row.second) == first, row.same);
    }
}

TEST(AssocArray, StoringKeepsThePlaceAndTheFirstSpelling) {
    ValueHolder array =
        Assoc(Integer(3), String(L"a"), String(L"Key"), String(L"b"), Integer(1), String(L"c"));
    AssocArrayValue& payload = AssocOf(array);
    ValueHolder value = String(L"new");
    SetAssocItemByName(payload, String(L"KEY").string, value);
    EXPECT_FALSE(value.type.OwnsPayload());
    SetAssocItemByNumber(payload, 3, payload.first->value);
    ValueRecord whole;
    CopyValue(whole, array);
    SetAssocItemByNumber(payload, 1, whole);
    EXPECT_EQ(Contents(array), L"{3:a 'Key':new 1:{3:a 'Key':new 1:c}}");
    EXPECT_EQ(LookupAssocEntryByText(payload, L"key"), payload.first->next);
}

TEST(AssocArray, IndirectKeysAreResolved) {
    ValueHolder array = Assoc(Integer(7), String(L"x"));
    ValueHolder variable = Integer(7);
    ValueHolder key;
    key.SetReference(&variable);
    EXPECT_EQ(GetOrAddAssocEntryByKeyCopy(AssocOf(array), key), AssocOf(array).first);
    EXPECT_TRUE(key.Is(TypeCode::Reference));
    EXPECT_EQ(LookupAssocEntryResolvingKey(AssocOf(array), key), AssocOf(array).first);
    EXPECT_TRUE(key.Is(TypeCode::Int32));
}

TEST(AssocArray, AgreesWithAModelThroughGrowthRemovalAndCopying) {
    const auto keyOf = [](int id) { return id % 2 ? Integer(id << 12) : String(L"k" + std::to_wstring(id)); };
    std::mt19937 random;
    std::vector<int> order;
    ValueHolder array = Assoc();
    for (int step = 0; step < 3000; ++step) {
        const int id = random() % 400;
        const auto place = std::ranges::find(order, id);
        const bool present = place != order.end();
        ASSERT_EQ(LookupAssocEntry(AssocOf(array), keyOf(id)) != nullptr, present) << step;
        if (random() % 3 == 0) {
            ASSERT_EQ(RemoveAssocEntry(AssocOf(array), keyOf(id)), present) << step;
            if (present) order.erase(place);
        } else {
            GetOrAddAssocEntry(AssocOf(array), keyOf(id))->value.SetInt32(id);
            if (!present) order.push_back(id);
        }
        if (step % 500 == 0) {
            ValueHolder copy;
            DuplicateValue(copy, array);
            array = std::move(copy);
        }
    }
    AssocArrayValue& payload = AssocOf(array);
    for (const int id : order) {
        ASSERT_EQ(payload.first->value.int32, id);
        ASSERT_TRUE(RemoveAssocEntry(payload, keyOf(id)));
    }
    EXPECT_TRUE(!payload.first && !payload.last && !payload.count && !payload.index);
}

TEST(AssocArray, KeysThatDifferOnlyInDigitsSpreadOverTheIndex) {
    ValueHolder array = Assoc();
    for (int id = 0; id < 20000; ++id) {
        GetOrAddAssocEntry(AssocOf(array), String(L"key" + std::to_wstring(id)));
        GetOrAddAssocEntryByNumber(AssocOf(array), id << 16);
    }
    int longest = 0;
    for (const AssocEntry* entry = AssocOf(array).first; entry; entry = entry->next) {
        int length = 0;
        for (const AssocEntry* other = entry; other; other = other->nextInBucket) ++length;
        longest = std::max(longest, length);
    }
    EXPECT_LT(longest, 10);
}

TEST(AssocArray, SurvivesRunningOutOfMemory) {
    ValueHolder array = Assoc();
    for (int id = 0; id < 5; ++id) {
        const std::wstring before = Contents(array);
        const ValueHolder key = String(std::to_wstring(id));
        ValueRecord borrowed;
        FailEachAllocation([&] { GetOrAddAssocEntry(AssocOf(array), key); },
                           [&] { EXPECT_EQ(Contents(array), before); });
        CopyValue(borrowed, key);
        SetAssocItemByName(AssocOf(array), key.string, borrowed);
    }
    ValueHolder copy;
    ExpectNoLeakUnderFailure([&] { Assoc(Integer(1), array, String(L"b"), array); });
    DuplicateValue(copy, array);
    EXPECT_EQ(Contents(copy), L"{'0':0 '1':1 '2':2 '3':3 '4':4}");
}

TEST(AssocArray, LargeArrayReusesTheMemoryOfRemovedEntries) {
    const auto fill = [](ValueRecord& array, int first, int count) {
        for (int id = first; id < first + count; ++id) GetOrAddAssocEntryByNumber(AssocOf(array), id);
    };
    ExpectNoLeakUnderFailure([&] {
        ValueHolder array = Assoc();
        fill(array, 0, 100);
        GetOrAddAssocEntry(AssocOf(array), String(std::wstring(500, L'k')));
    });

    ValueHolder queue = Assoc();
    fill(queue, 0, 100);
    TakeLargestRequest();
    for (int id = 100; id < 20000; ++id) {
        RemoveAssocEntryByNumber(AssocOf(queue), id - 100);
        fill(queue, id, 1);
    }
    EXPECT_LT(TakeLargestRequest(), 0x4000u);
}

TEST(AssocArray, DeepNestingIsTooMuchToCopyButCanBeReleased) {
    ValueHolder outer = Assoc();
    for (int depth = 0; depth < 40000; ++depth) {
        ValueHolder inner = std::exchange(outer, Assoc());
        SetAssocItemByNumber(AssocOf(outer), 1, inner);
    }
    ValueHolder copy;
    EXPECT_ENGINE_ERROR(StackExhausted, DuplicateValue(copy, outer));
    const long before = LiveBlocks();
    ClearValue(outer);
    EXPECT_EQ(before - LiveBlocks(), 2 * 40000);
}

}  // namespace
}  // namespace engine
