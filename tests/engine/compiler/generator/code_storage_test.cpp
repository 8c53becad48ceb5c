#include <algorithm>

#include "engine/compiler/code/code_buffer.h"
#include "engine/compiler/code/struct_type_record.h"
#include "engine/values/text/arena_text.h"
#include "engine/values/text/name_hash.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/units/compiled_units.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::compiler;

TEST(LineTable, MapsOffsetsAndSurvivesItsStoredForm) {
    const LineStartTable table = BuildLineStartTable(L"ab\r\n\nc\rd");
    EXPECT_EQ(table, (LineStartTable{0, 4, 5}));
    EXPECT_EQ(OffsetToLineColumn(table, 3), (LineColumn{1, 4}));
    EXPECT_EQ(OffsetToLineColumn(table, 4), (LineColumn{2, 1}));
    EXPECT_EQ(OffsetToLineColumn(table, 7), (LineColumn{3, 3}));
    EXPECT_EQ(OffsetToLineColumn({}, 7), LineColumn{});

    Bytes stored(WriteLineStartTable(nullptr, table));
    WriteLineStartTable(stored.data(), table);
    EXPECT_EQ(stored, Hex("03000000 00000000 04000000 05000000"));
    EXPECT_EQ(CopyLineTable(stored), table);
    for (const char* bad :
         {"", "01000000", "01000000 01000000", "02000000 00000000 00000000", "00000000 00"}) {
        EXPECT_FALSE(CopyLineTable(Hex(bad))) << bad;
    }
}

TEST(Arena, KeepsPiecesInPlaceAndSharesTheEmptyText) {
    Arena arena;
    constexpr StaticCountedString kText{L"ab"};
    constexpr StaticCountedString kEmpty{L""};
    const CountedString* copy = ArenaCopyCountedText(arena, &kText);
    EXPECT_EQ(ArenaCopyCountedText(arena, &kEmpty), &kEmptyString);
    EXPECT_EQ(arena.UsedBytes(), 12u);
    for (const std::size_t size : {1, 1000, 100000, 3}) std::memset(ArenaAlloc(arena, size), 0xEE, size);
    EXPECT_EQ(copy->View(), L"ab");
    EXPECT_ENGINE_ERROR(OutOfMemory, ArenaAllocCountedText(arena, 0x80000001));
}

TEST(CodeBuffer, MovesOnlyTheOpenSegment) {
    CodeBuffer code;
    *code.At(code.Append(8)) = std::byte{1};
    const std::byte* closed = code.CloseCodeSegment();

    const std::uint32_t first = code.Append(4);
    *code.At(first) = std::byte{2};
    EXPECT_EQ(code.At(first), closed + 8);
    EXPECT_EQ(code.Append(5000), 4u);
    EXPECT_EQ(code.Append(500000), 5004u);
    std::fill_n(code.At(4), 505000, std::byte{3});
    EXPECT_EQ(*code.At(first), std::byte{2});
    EXPECT_EQ(*closed, std::byte{1});
}

TEST(StructTypeRecord, HasRoomForNamesOfOddLength) {
    constexpr StaticCountedString kType{L"Pt"};
    constexpr StaticCountedString kFirst{L"x"};
    constexpr StaticCountedString kSecond{L"ys"};
    const TypeDescriptor integer(TypeCode::Int32);
    const FieldDefinition fields[] = {{&kFirst, nullptr}, {&kSecond, &integer}};
    const StructTypePtr record = MakeStructTypeRecord(kType, fields);

    EXPECT_EQ(record->size, 16 + 2 * 8 + (16 + 8) + (16 + 12) + 12);
    EXPECT_EQ(record->name->View(), L"Pt");
    EXPECT_EQ(record->Fields()[0]->type.code, TypeCode::Variant);
    EXPECT_EQ(record->Fields()[1]->name->View(), L"ys");
    EXPECT_EQ(record->Fields()[1]->hash, HashName(L"YS"));
    EXPECT_ENGINE_ERROR(TooComplex, MakeStructTypeRecord(kType, std::vector(256, fields[0])));
}

TEST(StructTypeRecord, HoldsItsNestedTypesToAnyDepth) {
    constexpr StaticCountedString kName{L"t"};
    const long before = LiveBlocks();
    StructTypePtr outermost = MakeStructTypeRecord(kName, {});
    for (int level = 0; level < 100000; ++level) {
        const TypeDescriptor inner = StructureDescriptor(*outermost, 0);
        const FieldDefinition field{&kName, &inner};
        outermost = MakeStructTypeRecord(kName, {&field, 1});
    }
    EXPECT_EQ(LiveBlocks(), before + 100001);
    outermost.reset();
    EXPECT_EQ(LiveBlocks(), before);
}

}  // namespace
}  // namespace test
