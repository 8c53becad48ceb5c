#include <string>

#include "engine/values/names/slot_table.h"
#include "engine/values/names/variable_tables.h"
#include "engine/values/text/name_hash.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/values/engine_containers.h"

namespace engine {
namespace {

using namespace test;

NameKey KeyOf(const wchar_t* folded) {
    return {HashName(folded), folded};
}

class Names : public testing::Test {
protected:
    const CountedString* Text(std::wstring_view text) { return text_.SetText(text).block; }
    NameEntry* Intern(std::wstring_view text) { return InternNameText(pool, arena, Text(text)); }

    NameChainNode* Use(std::wstring_view text) { return FindOrAddChainName(chain, pool, arena, Text(text)); }
    NameChainNode* Declare(std::wstring_view text, const TypeDescriptor* type) {
        return FindOrAddChainVariable(chain, pool, arena, Text(text), type);
    }

    Arena arena;
    NamePool pool;
    NameChainNode* chain = nullptr;
    const TypeDescriptor integer{TypeCode::Int32};
    const TypeDescriptor string{TypeCode::String};

private:
    CStrHolder text_;
};

TEST_F(Names, SpellingsThatFoldAlikeShareTheFirst) {
    const NameEntry* bare = InternName(pool, arena, KeyOf(L"COUNT"));
    EXPECT_EQ(bare->spelling, nullptr);
    EXPECT_EQ(Intern(L"Count"), bare);
    EXPECT_EQ(Intern(L"ｃｏｕｎｔ"), bare);
    EXPECT_EQ(bare->spelling->View(), L"Count");
    EXPECT_EQ(bare->folded->View(), L"COUNT");
    EXPECT_EQ(pool.Count(), 1u);
}

TEST_F(Names, ChainNumbersItsVariablesAndChecksTheirTypes) {
    EXPECT_EQ(FindChainName(chain, KeyOf(L"A")), nullptr);
    EXPECT_EQ(Use(L"a")->index, 0u);
    EXPECT_EQ(Declare(L"b", &integer)->index, 0x80000001u);
    EXPECT_EQ(Use(L"c")->index, 2u);
    EXPECT_EQ(chain->next, Use(L"B"));
    EXPECT_EQ(chain->next, Declare(L"B", &integer));
    EXPECT_EQ(chain->next, Declare(L"B", nullptr));
    EXPECT_ENGINE_ERROR(TypeDeclarationMismatch, Declare(L"b", &string));
    EXPECT_ENGINE_ERROR(TypeDeclarationMismatch, Declare(L"a", &string));
    EXPECT_EQ(ChainLength(chain), 3u);
}

TEST_F(Names, NodeKeepsItsOwnCopyOfAnArrayType) {
    const NameChainNode* node = Declare(L"v", MakeArrayShape(Bounds{{3, 1}}, &string).get());
    EXPECT_EQ(node->descriptor->Bounds()[0], (ArrayBound{3, 1}));
    EXPECT_EQ(node->descriptor->element->code, TypeCode::String);
    EXPECT_ENGINE_ERROR(TypeDeclarationMismatch,
                        Declare(L"v", MakeArrayShape(Bounds{{3, 0}}, &string).get()));
}

TEST_F(Names, ThousandsOfSimilarNamesStayApart) {
    SortedNameTable table;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::uint32_t number = 0; number < 5000; ++number) {
            const std::wstring name = L"V" + std::to_wstring(number);
            ASSERT_EQ(Use(name)->index, number);
            ASSERT_EQ(FindChainName(chain, KeyOf(name.c_str()))->index, number);
            ASSERT_EQ(FindOrAddSortedName(table, pool, arena, Text(name))->index, number);
        }
    }
}

TEST_F(Names, TableIsListedBySignedHashAndThenByText) {
    // The first two have the same hash; that of the last is negative.
    SortedNameTable table;
    for (const wchar_t* name : {L"B000A", L"A000B", L"z", L"AAAAAAAA"}) {
        FindOrAddSortedVariable(table, pool, arena, Text(name), &integer);
    }
    std::vector<std::uint32_t> positions;
    for (const NameNode* node : table.InNameOrder()) positions.push_back(node->Position());
    EXPECT_EQ(positions, (std::vector<std::uint32_t>{3, 2, 1, 0}));

    NamePool other;
    EXPECT_EQ(FindSortedName(table, *InternNameText(other, arena, Text(L"Z")))->index, 0x80000002u);
    EXPECT_ENGINE_ERROR(TypeDeclarationMismatch,
                        FindOrAddSortedVariable(table, pool, arena, Text(L"z"), &string));
}

TEST_F(Names, SlotIsFilledOnceAndKeepsItsIndex) {
    int member = 0;
    SlotTable<int> table;
    AddSlotName(table, Intern(L"z"));
    *AddSlotName(table, Intern(L"a")) = &member;
    EXPECT_EQ(AddSlotName(table, Intern(L"A")), nullptr);
    EXPECT_EQ(table.MemberAt(FindSlotIndex(table, KeyOf(L"A"))), &member);
    EXPECT_EQ(table.MemberAt(FindSlotIndex(table, KeyOf(L"B"))), nullptr);

    ClearSlotsOfOwner(table, &table);
    EXPECT_EQ(AddSlotName(table, Intern(L"A")), &table.slots[1].member);
}

TEST_F(Names, MergeAddsInNameOrderAndIsUndoneByAFailure) {
    int own = 0;
    int lent[3]{};
    SlotTable<int> source;
    for (int* member = lent; const wchar_t* name : {L"c", L"b", L"a"}) {
        *AddSlotName(source, Intern(name)) = member++;
    }
    Arena targetArena;
    NamePool targetPool;
    SlotTable<int> target;
    *AddSlotName(target, InternNameText(targetPool, targetArena, Text(L"B"))) = &own;

    const auto members = [&] {
        return std::vector{target.MemberAt(0), target.MemberAt(1), target.MemberAt(2)};
    };
    const auto merge = [&] {
        const EngineError error = ErrorOf([&] { MergeSlotTable(target, targetArena, targetPool, source); });
        if (error == EngineError::OutOfMemory) ThrowOutOfMemory();
    };
    FailEachAllocation(merge, [&] { EXPECT_EQ(members(), (std::vector<int*>{&own, nullptr, nullptr})); });
    EXPECT_EQ(members(), (std::vector{&own, &lent[2], &lent[0]}));
    EXPECT_EQ(target.names.At(1)->spelling->View(), L"a");
    EXPECT_NE(target.names.At(1), Intern(L"a"));
}

}  // namespace
}  // namespace engine
