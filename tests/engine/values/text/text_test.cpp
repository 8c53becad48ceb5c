/*
 * Checks the engine's text and byte blocks: how counted strings are sized and grown, who owns a
 * holder's block as values move in and out, how text becomes bytes, and how names are hashed and
 * compared. A holder's mode says whether its block is static, borrowed for a while or its own. The
 * byte tests also depend on the engine's option word, which selects the encoding.
 */
#include <vector>

#include "classlib/scope_exit.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/conversion/to_bytes.h"
#include "engine/values/state/option_word.h"
#include "engine/values/text/byte_holder.h"
#include "engine/values/text/name_hash.h"
#include "tests/support/values/sample_values.h"

namespace {

using namespace engine;
using namespace test;
using Bytes = std::vector<std::uint8_t>;

TEST(CountedString, ACountThatWouldWrapIsOutOfMemory) {
    // With two-byte units 0x80000001 doubles to 0x100000002, which is 2 in 32 bits; the last count
    // does the same in 64. 0x7FFFFFFF gives 0xFFFFFFFE, which wraps once the header is added.
    for (const std::uint64_t count : {0x7FFFFFFFull, 0x80000001ull, 0x8000000000000001ull}) {
        EXPECT_ENGINE_ERROR(OutOfMemory, FreeCountedString(AllocCountedString(count)));
        EXPECT_EQ(TryAllocCountedString(count), nullptr);
    }
}

TEST(CountedString, GrowingUnitByUnitSeldomMovesTheBlock) {
    CountedString* block = MakeCountedString(L"");
    int moves = 0;
    for (int i = 0; i < 10'000; ++i) {
        const CountedString* before = block;
        block = ReallocCountedString(block, block->count + 1);
        moves += block != before;
        // The letter takes the old terminator's place and a new terminator follows. From the empty
        // string, count 1, the first pass writes 'a' at 0 and null at 1, and count becomes 2.
        block->Units()[block->count - 1] = L'a';
        block->Units()[block->count++] = L'\0';
    }
    // Ownership starts after the loop because growing may change the block's address.
    const UniqueCountedString owner{block};
    EXPECT_EQ(block->View(), std::wstring(10'000, L'a'));
    EXPECT_LT(moves, 30);
}

TEST(CountedString, DoubleByteTextShrinksToItsUnits) {
    EXPECT_EQ(
        UniqueCountedString { CountedStringFromAnsi("表aア") } -> View(), L"表aア");
}

TEST(StrHolder, TheModeFollowsWhoOwnsTheBlock) {
    CStrHolder holder{L""};
    EXPECT_EQ(holder.mode, HolderMode::Static);

    ValueHolder value = String(L"abc");
    ValueAsText(value, holder);
    EXPECT_EQ(holder.mode, HolderMode::Transient);

    // The block changes hands without a copy: the value still points at it but no longer owns it.
    MoveValueToStrHolder(value, holder);
    EXPECT_EQ(holder.mode, HolderMode::Owned);
    EXPECT_EQ(holder.block, value.string);
    EXPECT_FALSE(value.type.OwnsPayload());

    // The new text is a view into the block being replaced.
    holder.SetText(holder.View().substr(1));
    MoveStrHolderToValue(value, holder);
    EXPECT_EQ(holder.mode, HolderMode::Transient);
    EXPECT_EQ(holder.block, value.string);
    EXPECT_EQ(Describe(value), L"string bc");
}

Bytes BytesOf(const ValueRecord& value) {
    CByteHolder holder;
    ConvertValueToBytes(value, holder);
    return {holder.View().begin(), holder.View().end()};
}

TEST(ByteHolder, TheBinaryOptionChoosesTheEncoding) {
    ValueHolder text = String(L"aア");
    EXPECT_EQ(BytesOf(ReferenceTo(text)), (Bytes{'a', 0x83, 0x41}));
    EXPECT_EQ(BytesOf(String(L"")), Bytes{});
    EXPECT_EQ(BytesOf(ValueRecord{}), Bytes{});
    EXPECT_ENGINE_ERROR(CannotConvert, BytesOf(Integer(1)));

    // From here the option word is 0 and text is given as UTF-16, low byte first: ア is U+30A2, so
    // A2 comes before 30.
    const classlib::ScopedValue utf16{EngineOptionWord(), 0};
    EXPECT_EQ(BytesOf(text), (Bytes{'a', 0, 0xA2, 0x30}));
}

TEST(ByteHolder, ShrinkingBorrowedBytesCopiesOnlyWhatFits) {
    const Bytes bytes(1000, 7);
    CByteHolder holder;
    holder.Attach(bytes, HolderMode::Transient);
    holder.Resize(2);
    EXPECT_EQ(holder.mode, HolderMode::Owned);
    EXPECT_EQ(Bytes(holder.View().begin(), holder.View().end()), (Bytes{7, 7}));
}

TEST(Names, TheHashUsesLowBytesOnly) {
    static_assert(HashName(L"LASTERROR") == 0xA3A593EC);
    EXPECT_EQ(HashName(L""), 0u);
    EXPECT_EQ(HashName(L"\x3041"), 0x42u);
    EXPECT_EQ(HashNameToSeparator(L"LASTERROR\x1Cmore"), 0xA3A593ECu);
    // The length 9 leaves out the exclamation mark, and folding turns the small and full-width
    // letters into LASTERROR.
    EXPECT_EQ(HashFoldedName(L"lastｅrror!", 9), 0xA3A593ECu);
}

TEST(Names, ComparisonFoldsTheChosenSidesAndStopsAtTheShorter) {
    const std::wstring longLower(5000, L'a'), longUpper(5000, L'A');
    const struct {
        std::wstring first, second;
        FoldSides fold;
        // Folding makes capitals, so "abc" equals "ABC" when the first side is folded, but stays
        // greater when the second is folded instead.
        int sign;
    } kCases[] = {
        {L"abc", L"abcd", FoldSides::None, -1},     {L"abcd", L"abc", FoldSides::None, 1},
        {L"abc", L"ABC", FoldSides::None, 1},       {L"abc", L"ABC", FoldSides::First, 0},
        {L"abc", L"ABC", FoldSides::Second, 1},     {L"ｶﾞa", L"ガＡ", FoldSides::Both, 0},
        {longLower, longUpper, FoldSides::Both, 0}, {{L"a\0b", 3}, L"a", FoldSides::None, 1},
    };
    for (const auto& [first, second, fold, sign] : kCases) {
        const int order = CompareCountedStrings(String(first).string, String(second).string, fold);
        EXPECT_EQ((order > 0) - (order < 0), sign) << testing::PrintToString(first.substr(0, 8));
    }
    EXPECT_LT(CompareFoldedKey(L"AB", String(L"abc").string), 0);
}

}  // namespace
