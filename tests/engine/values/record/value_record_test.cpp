#include "engine/values/objects/nothing.h"
#include "engine/values/streams/value_dump.h"
#include "engine/values/text/byte_holder.h"
#include "engine/values/text/type_names.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/values/sample_values.h"
#include "tests/support/values/scripted_object.h"

namespace {

using namespace engine;
using namespace test;

constexpr const wchar_t* kLongDecimal = L"1234567890123456789012345.5";

TEST(TypeWord, BaseWordsAreThoseThatOtherModulesRelyOn) {
    constexpr std::uint32_t kWords[] = {
        0x00000000, 0x00400001, 0x00400002, 0x00400003, 0x00400004, 0x00400005, 0x00400006, 0x00400007,
        0x00400008, 0x00C00009, 0x0000000A, 0x0000000B, 0x0000000C, 0x0000000D, 0x0080000E, 0x0080000F,
        0x00880010, 0x00840011, 0x00800012, 0x00800013, 0x00840014, 0x00100015, 0x00A00016, 0x00820017,
        0x00A00018, 0x00000019, 0x0000001A, 0x0000001B, 0x0000001C};
    for (const std::uint32_t word : kWords) EXPECT_EQ(BaseTypeWord(TypeWord{word}.Code()).bits, word);
    EXPECT_EQ(TypeName(TypeCode::Unknown).View(), L"iunknown");
    EXPECT_EQ(TypeName(TypeCode::StructureAssocArray).View(), L"associative-array");
    EXPECT_EQ(NothingValue().type.bits, 0x40880010u);
}

TEST(ValueOps, ACopyBorrowsADuplicateOwnsAndAMovePassesOwnershipOn) {
    ValueHolder source = String(L"text");
    ValueHolder copy, duplicate, moved, shared;

    EXPECT_EQ(CopyValue(copy, source).bits, 0x0080000Eu);
    EXPECT_EQ(copy.string, source.string);

    DuplicateValue(duplicate, copy);
    EXPECT_EQ(duplicate.type.bits, 0x8080000Eu);
    EXPECT_NE(duplicate.string, source.string);

    MoveValue(moved, source);
    EXPECT_EQ(moved.string, source.string);
    EXPECT_TRUE(moved.type.OwnsPayload());
    EXPECT_FALSE(source.type.OwnsPayload());

    DuplicateValue(shared, String(L""));
    EXPECT_EQ(shared.type.bits, 0x4080000Eu);
}

TEST(ValueOps, AnInlineDecimalTravelsWithItsRecord) {
    ValueHolder source = As(TypeCode::Decimal, L"12.5");
    ValueHolder copy, moved;
    CopyValue(copy, source);
    MoveValueRaw(moved, source);
    source = As(TypeCode::Decimal, L"99");

    EXPECT_EQ(moved.type.bits, 0x20C00009u);
    EXPECT_EQ(moved.decimal, moved.InlineDecimalBytes());
    EXPECT_EQ(TextOf(moved), L"12.5");
    EXPECT_EQ(TextOf(copy), L"12.5");
}

TEST(ValueOps, DuplicatingAnyPayloadLeaksNothingWhereverMemoryRunsOut) {
    ScriptedObject object;
    ValueHolder variable, binary, member;
    const ValueHolder key = String(L"key");
    const ValueHolder decimal = As(TypeCode::Decimal, kLongDecimal);
    const std::uint8_t bytes[] = {1, 2, 3};
    SetBinaryValue(binary, bytes);
    member.Set(BaseTypeWord(TypeCode::MemberReference), MemberReferencePayload{&object, nullptr, 7, 0});

    const ValueHolder all =
        Array({{6, 0}}, binary, decimal, Assoc(key, Array({{1, 0}}, key)), object.Value(),
              With(With(ReferenceTo(variable), key, decimal), key), With(std::move(member), key));
    ExpectNoLeakUnderFailure([&] {
        ValueHolder copy;
        DuplicateValue(copy, all);
    });
    EXPECT_EQ(object.references, 2u);
}

TEST(ValueOps, ANamedObjectIsDuplicatedByItsOwnMember) {
    ScriptedObject first, second;
    ValueHolder copy;
    first.get = [&](ValueRecord& result) {
        MoveValueRaw(result, copy = second.Value(TypeCode::NamedObject));
    };
    const ValueHolder source = first.Value(TypeCode::NamedObject);

    ValueHolder duplicate;
    DuplicateValue(duplicate, source);
    EXPECT_EQ(first.calls, L"105/3();");
    EXPECT_EQ(duplicate.object, &second);
    EXPECT_EQ(second.references, 1u);

    first.get = [](ValueRecord& result) { result.SetInt32(1); };
    EXPECT_ENGINE_ERROR(NotNamedObject, DuplicateValue(copy, source));
    first.hasStandardMembers = false;
    EXPECT_ENGINE_ERROR(NotNamedObject, DuplicateValue(copy, source));
}

TEST(ValueOps, DeepNestingIsReleasedWithoutRecursionAndRefusedByACopy) {
    const long before = LiveBlocks();
    ValueHolder chain;
    for (int depth = 0; depth < 50'000; ++depth) {
        ValueHolder outer = depth % 2 ? Array({{1, 0}}) : Assoc(Integer(1), Integer(0));
        MoveValue(depth % 2 ? *ArrayOf(outer).elements : AssocOf(outer).first->value, chain);
        chain = std::move(outer);
    }
    EXPECT_ENGINE_ERROR(StackExhausted, ValueHolder copy; DuplicateValue(copy, chain));
    ClearValue(chain);
    EXPECT_LE(LiveBlocks(), before);
}

TEST(DeclaredValue, EachTypeStartsWithItsOwnZero) {
    const struct {
        std::uint32_t word;
        const wchar_t* description;
    } kCases[] = {
        {0x08400002, L"boolean FALSE"}, {0x08400003, L"integer(1) 0"}, {0x08400004, L"integer(2) 0"},
        {0x08400005, L"integer(4) 0"},  {0x08400006, L"real(4) 0"},    {0x08400007, L"real(8) 0"},
        {0x08400008, L"currency 0"},    {0x48C00009, L"decimal 0"},    {0x0800000A, L"date //"},
        {0x0800000B, L"time ::"},       {0x0800000C, L"datetime //"},  {0x0800000D, L"interval 0:00:00"},
        {0x4880000E, L"string "},       {0x4880000F, L"binary"},       {0x48880010, L"object"},
        {0x48840011, L"namedobject"},   {0x88800012, L"array"},        {0x88800013, L"associative-array"},
        {0x08100015, L"expression"},
    };
    for (const auto& [word, description] : kCases) {
        const TypeDescriptor declared{TypeWord{word}.Code()};
        ValueHolder variable = Real(-1.5);
        InitDeclaredValue(variable, &declared);
        EXPECT_EQ(variable.type, TypeWord{word});
        EXPECT_EQ(variable.descriptor, &declared);
        EXPECT_EQ(Describe(variable), description);
    }

    const TypeDescriptor variant{TypeCode::Variant};
    EXPECT_ENGINE_ERROR(TypeMismatch, ValueHolder variable; InitDeclaredValue(variable, &variant));
}

TEST(TypeDescriptor, ComparisonTellsShapesFromElementTypes) {
    const TypeDescriptor integer{TypeCode::Int32};
    TypeDescriptor shortText{TypeCode::String}, longText{TypeCode::String};
    shortText.fixedLength = 10;
    longText.fixedLength = 20;
    const auto compareArrays = [](int firstCount, const TypeDescriptor* first, const TypeDescriptor* second) {
        return CompareTypeDescriptors(*MakeArrayShape(Bounds{{firstCount, 1}}, first),
                                      *MakeArrayShape(Bounds{{3, 1}}, second));
    };

    using enum DescriptorMatch;
    EXPECT_EQ(CompareTypeDescriptors(shortText, shortText), Same);
    EXPECT_EQ(CompareTypeDescriptors(shortText, longText), Different);
    EXPECT_EQ(compareArrays(3, &integer, &integer), Same);
    EXPECT_EQ(compareArrays(4, &integer, &integer), Different);
    EXPECT_EQ(compareArrays(3, &integer, nullptr), SecondIsUntyped);
    EXPECT_EQ(compareArrays(3, nullptr, &integer), ElementsDiffer);
    EXPECT_EQ(compareArrays(3, &shortText, &longText), ElementsDiffer);
}

TEST(ValueDump, ShowsEntriesAndTargetsBelowTheirValue) {
    ValueHolder variable = Real(1.5);
    const ValueHolder table =
        Assoc(Integer(7), As(TypeCode::Int8, Integer('A')), String(L"key"), ReferenceTo(variable), Integer(8),
              Assoc(Integer(1), String(std::wstring(200, L'x'))), Integer(9), Integer(-1));
    EXPECT_EQ(ValueDumpText(&table, "t"),
              "t : 連想配列 \n"
              "  [7] : char 41 'A' \n"
              "  [\"key\"] : 参照 \n"
              "    実体 : double 1.500000\n"
              "  [8] : 連想配列 \n"
              "    [1] : CYmrString \"" +
                  std::string(128, 'x') +
                  "\"\n"
                  "  [9] : long -1 (0xFFFFFFFF)\n");
}

}  // namespace
