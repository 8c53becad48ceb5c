#include "engine/values/streams/value_stream.h"

#include "engine/values/calendar/calendar_types.h"
#include "engine/values/conversion/number_values.h"
#include "engine/values/streams/binary_payload.h"
#include "engine/values/streams/mem_stream.h"
#include "tests/engine/values/streams/stream_fixtures.h"
#include "tests/support/allocation/counted_heap.h"

namespace engine {
namespace {

using namespace test;

ValueHolder Currency(std::int64_t units) {
    ValueHolder value;
    value.SetCurrency(units);
    return value;
}

ValueHolder Decimal(const DecimalValue& digits) {
    ValueHolder value;
    StoreDecimal(value, digits);
    return value;
}

ValueHolder Binary(const Bytes& bytes) {
    ValueHolder value;
    SetBinaryValue(value, bytes.size(), bytes.data(), BinaryMode::Copy);
    return value;
}

const std::string kMixedItem =
    "13000000 03000000"
    "00010000 0A000000  02000000 01"
    "01010000 04000000 4100 6200 6300 0000  0E000000 02000000 7800 0000"
    "00010000 FFFFFFFF  13000000 01000000  00010000 01000000  09000000 00 02 0132";

TEST(ValueStream, EveryTypeHasItsBytesAndNoPrefixOfThemIsAValue) {
    constexpr DateValue kDate{5, 3, 2024};
    constexpr TimeValue kTime{4, 3, 2, 24};
    const struct {
        ValueHolder value;
        std::string item;
    } cases[] = {
        {ValueHolder(), "01000000"},
        {Boolean(true), "02000000 01"},
        {ValueOf<std::int8_t>(TypeCode::Int8, -2), "03000000 FE"},
        {ValueOf<std::int16_t>(TypeCode::Int16, -2), "04000000 FEFF"},
        {Integer(7), "05000000 07000000"},
        {ValueOf(TypeCode::Real4, 1.5f), "06000000 0000C03F"},
        {Real(-2), "07000000 00000000 000000C0"},
        {Currency(0x100000002), "08000000 02000000 01000000"},
        {Decimal({-1, 0x82, {12, 50}}), "09000000 FF 82 0C32"},
        {Decimal({5, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}), "09000000 05 0B 0102030405060708090A0B"},
        {ValueOf(TypeCode::Date, kDate), "0A000000 E807 03 05"},
        {ValueOf(TypeCode::Time, kTime), "0B000000 18 02 03 04"},
        {ValueOf(TypeCode::DateTime, DateTimeValue{kTime, kDate}), "0C000000 E807 03 05 18 02 03 04"},
        {ValueOf(TypeCode::Interval, IntervalValue{-5, -4, -3, -2, -1}), "0D000000 FFFFFFFF FE FD FC FB"},
        {String(L""), "0E000000 01000000 0000"},
        {String({L"あ\0b", 3}), "0E000000 04000000 4230 0000 6200 0000"},
        {Binary({}), "0F000000 00000000"},
        {Binary({1, 2, 3}), "0F000000 03000000 010203"},
        {Array({{1, -1}, {2, 1}}, Integer(7)),
         "12000000 02000000 02000000 01000000 FFFFFFFF 02000000 01000000  05000000 07000000  01000000"},
        {TypedArray({{1, 0}}, TypeCode::String), "12000000 01000000 01000000 01000000 00000000  01000000"},
        {Assoc(), "13000000 00000000"},
        {Assoc(Integer(10), Boolean(true), String(L"Abc"), String(L"x"), Integer(-1),
               Assoc(Integer(1), Decimal({0, 2, {1, 50}}))),
         kMixedItem},
    };
    for (const auto& [value, item] : cases) {
        SCOPED_TRACE(item);
        const Bytes bytes = Stream(item);
        EXPECT_EQ(SerializeValue(nullptr, value, 0), bytes.size());
        EXPECT_EQ(SerializeValue(value), bytes);
        EXPECT_EQ(SerializeValue(Read(bytes)), bytes);
        for (auto end = bytes.begin(); end != bytes.end(); ++end) {
            EXPECT_EQ(StatusOfReading({bytes.begin(), end}), kBadFormat) << end - bytes.begin() << " bytes";
        }
    }
}

TEST(ValueStream, ToleratesWhatDoesNotMatter) {
    const Bytes odd = Hex("00000000 00000000 00000000 01000000  02000000 05  FFFF");
    ValueHolder value;
    EXPECT_EQ(DeserializeValue(value, odd.data(), odd.size()), odd.size() - 2);
    EXPECT_EQ(value.int8, 1);
    EXPECT_EQ(Read(Stream("0E000000 01000000 0000")).type, StaticTypeWord(TypeCode::String));
    EXPECT_EQ(Contents(Read(Stream("13000000 01000000 07000000 02000000 6100 0000 01000000"))), L"{'a':-}");
}

TEST(ValueStream, OfTwoEqualKeysTheLaterIsFound) {
    const ValueHolder read =
        Read(Stream("13000000 02000000  00010000 01000000 03000000 0A  00010000 01000000 03000000 0B"));
    ValueHolder copy;
    DuplicateValue(copy, read);
    EXPECT_EQ(Contents(copy), L"{1:10 1:11}");
    EXPECT_EQ(LookupAssocEntryByNumber(AssocOf(copy), 1)->value.int8, 11);
    RemoveAssocEntryByNumber(AssocOf(copy), 1);
    EXPECT_EQ(LookupAssocEntryByNumber(AssocOf(copy), 1)->value.int8, 10);
}

TEST(ValueStream, MalformedItemsAreBadFormatAndTakeLittleMemory) {
    const char* const items[] = {
        "1E000000",
        "05010000 07000000",
        "09000000 00 15 010101010101010101010101010101010101010101",
        "09000000 00 01 64",
        "09000000 00 02 0001",
        "0E000000 00000000",
        "0E000000 02000000 6100 6200",
        "0E000000 01000080 0000",
        "0F000000 FFFFFF7F 00",
        "12000000 01000000 01000000 02000000 00000000  01000000 01000000",
        "12000000 01000000 02000000 01000000 00000000  01000000 01000000",
        "12000000 02000000 01000000 FFFFFFFF 00000000 FFFFFFFF 00000000  01000000",
        "12000000 02000000 00000000 00000100 00000000 00000100 00000000",
        "12000000 01000000 02000000 02000000 FFFFFF7F  01000000 01000000",
        "12000000 01000000 00000001 00000001 00000000  01000000",
        "12000000 00000020 01000000  01000000",
        "13000000 00000001  00010000 01000000 01000000",
        "13000000 01000000  01010000 00000000 01000000",
        "13000000 01000000  01010000 01000000 6100 01000000",
    };
    for (const char* item : items) {
        TakeLargestRequest();
        EXPECT_EQ(StatusOfReading(Stream(item)), kBadFormat) << item;
        EXPECT_LT(TakeLargestRequest(), 0x10000u) << item;
    }
}

TEST(ValueStream, EndlessNestingIsBadFormat) {
    Bytes bytes = Stream("");
    const Bytes level = Hex("12000000 00000000 01000000");
    for (int depth = 0; depth < 50000; ++depth) bytes.insert(bytes.end(), level.begin(), level.end());
    bytes.insert(bytes.end(), {1, 0, 0, 0});
    EXPECT_EQ(StatusOfReading(bytes), kBadFormat);
}

TEST(ValueStream, ReportsWhatItCannotCarry) {
    const auto errorOf = [](const Bytes& bytes) { return static_cast<int>(ErrorOf([&] { Read(bytes); })); };
    EXPECT_EQ(errorOf(Hex("596D7244 61746153 61766500 02000000 01000000")), 17);
    EXPECT_EQ(errorOf(Stream("0A000000 1027 01 01")), 208);
    EXPECT_EQ(errorOf(Stream("0B000000 19 01 01 00")), 209);
    EXPECT_EQ(errorOf(Stream("0D000000 01000000 FF 00 00 00")), 211);
    EXPECT_THROW(Read(Stream("14000000")), classlib::CNotSupportedException*);
    EXPECT_EQ(StatusOfReading(Stream("16000000")), E_INVALIDARG);

    ValueHolder value = Integer(7);
    std::uint8_t tooSmall[23];
    EXPECT_THROW(SerializeValue(tooSmall, value, sizeof tooSmall), classlib::CMemoryException*);
    value.SetReference(nullptr);
    EXPECT_EQ(OleStatusOf([&] { SerializeValue(value); }), E_INVALIDARG);
    value.SetOwnedUnknown(nullptr);
    EXPECT_EQ(OleStatusOf([&] { SerializeValue(value); }), E_INVALIDARG);
}

TEST(ValueStream, ConstantsReadIntoAnArenaOwnNothing) {
    Arena arena;
    ValueRecord value;
    const auto read = [&](const Bytes& bytes) {
        CMemStream(CMemStream::Reading{}, bytes.data(), bytes.size())
            .ReadValue(value, ValueAllocator(arena), ItemKinds::Constants);
    };
    read(Stream(kMixedItem));
    EXPECT_EQ(Contents(value), L"{10:TRUE 'Abc':x -1:{1:1.5}}");
    EXPECT_EQ(value.type, BaseTypeWord(TypeCode::AssocArray));
    EXPECT_EQ(LookupAssocEntryByText(AssocOf(value), L"ABC")->value.type, BaseTypeWord(TypeCode::String));

    for (const std::string inner : {"12000000 00000000 01000000 01000000", "17000000", "14000000"}) {
        EXPECT_EQ(OleStatusOf([&] { read(Stream("13000000 01000000 00010000 01000000" + inner)); }),
                  kBadFormat);
    }
}

TEST(ValueStream, LeaksNothingWhenMemoryRunsOut) {
    const Bytes bytes =
        Stream("12000000 01000000 02000000 02000000 00000000  0F000000 01000000 07" + kMixedItem);
    ExpectNoLeakUnderFailure([&] { SerializeValue(Read(bytes)); });
}

}  // namespace
}  // namespace engine
