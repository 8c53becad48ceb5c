/*
 * Checks text that is appended to a string holder. The cases take a holder from borrowing a static
 * block to owning a copy, through failed allocations, text taken from the holder itself, and a
 * capacity smaller than the text.
 */
#include "engine/values/text/text_append.h"

#include "tests/support/allocation/counted_heap.h"
#include "tests/support/values/engine_values.h"

namespace engine {
namespace {

constexpr StaticCountedString kAb{L"ab"};

CStrHolder Borrowed() {
    CStrHolder holder;
    holder.Attach(&kAb, HolderMode::Static);
    return holder;
}

TEST(TextAppend, BorrowedTextIsCopiedOnlyWhenSomethingIsAdded) {
    CStrHolder holder = Borrowed();
    AppendToHolder(holder, &kEmptyString);
    AppendWideTextToHolder(holder, nullptr);
    EXPECT_FALSE(holder.IsOwned());

    // A failed allocation must leave the holder on the borrowed block, with nothing half copied.
    test::FailEachAllocation([&] { AppendWideTextToHolder(holder, L"c"); },
                             [&] { EXPECT_EQ(holder.block, &kAb); });
    EXPECT_TRUE(holder.IsOwned());
    EXPECT_STREQ(AppendUnitsToHolder(holder, L"def", 2)->Units(), L"abcde");
    // The count takes in the terminator: five units and one null.
    EXPECT_EQ(holder.block->count, 6u);
}

TEST(TextAppend, TextMayBeAppendedToItself) {
    CStrHolder holder = Borrowed();
    std::wstring expected = L"ab";
    for (int round = 0; round < 8; ++round) {
        AppendToHolder(holder, holder.block);
        // The source lies inside the block that is growing, so it must survive a move. In the
        // first round "ab" becomes "abab", then "ababbab".
        AppendUnitsToHolder(holder, holder.Text() + 1, 3);
        expected += expected;
        expected += expected.substr(1, 3);
    }
    EXPECT_EQ(holder.View(), expected);
}

TEST(TextAppend, CapacityBelowTheTextCutsIt) {
    CStrHolder holder = Borrowed();
    // Capacity counts the terminator, so 2 leaves room for one unit, and growing to 5 later does
    // not bring the "b" back.
    EnsureHolderCapacity(holder, 2);
    EXPECT_STREQ(holder.Text(), L"a");
    EnsureHolderCapacity(holder, 5);
    EXPECT_EQ(holder.View(), L"a");
    JoinCountedStringTexts(holder.OwnedBlock(), &kAb, &kAb);
    EXPECT_EQ(holder.View(), L"abab");
}

}  // namespace
}  // namespace engine
