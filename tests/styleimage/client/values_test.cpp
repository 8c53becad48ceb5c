/*
 * Checks the text holders and the conversions between the engine's value records and C++ types.
 * Arguments enter a record through MarshalArgument, are compared as raw type bits and payload
 * words, and come back through the ValueTo functions. Much of it is about ownership: whether a
 * holder borrows or owns its block, and whether a record has its own copy or reference. Both suite
 * names stand for the same fixture and merely divide the tests.
 */
#include <array>

#include "engine/values/numbers/decimal.h"
#include "tests/styleimage/client/client_fixture.h"

namespace test {
namespace {

using Holders = ClientTest;
using Values = ClientTest;

TEST_F(Holders, EmptyTextIsBorrowedAndOtherTextIsCopied) {
    // Null and empty text must behave alike. The cast is needed because a bare nullptr and a
    // literal would give the list no common element type.
    for (const wchar_t* empty : {static_cast<const wchar_t*>(nullptr), L""}) {
        const CStrHolder holder{empty};
        EXPECT_TRUE(holder.IsBorrowed());
        // Copying a borrowed holder shares its block, while copying an owned one, as below,
        // allocates a second block.
        EXPECT_EQ(CStrHolder{holder}.block, holder.block);
    }
    const CStrHolder holder{L"若葉"};
    const CStrHolder copy{holder};
    EXPECT_EQ(copy.mode, HolderMode::Owned);
    EXPECT_NE(copy.block, holder.block);
    // The count includes the terminating zero, so two characters give 3.
    EXPECT_EQ(copy.block->count, 3u);
    EXPECT_STREQ(copy.Text(), L"若葉");
}

TEST_F(Holders, TakeTheirOwnText) {
    CStrHolder holder{L"a text that is long enough to be overwritten when freed"};
    // The new text lies inside the block that the holder is about to give up, so it must be copied
    // before that block is freed. Assigning the holder to itself and attaching its own block carry
    // the same danger.
    holder.AssignText(holder.Text() + 2);
    holder.Assign(holder);
    holder.Attach(holder.block, HolderMode::Owned);
    EXPECT_EQ(holder.View(), L"text that is long enough to be overwritten when freed");

    // Each append reads from the block that it is extending. The text grows from `ab` to `abab`,
    // then by its first unit to `ababa`, and then by the whole block to `ababaababa`.
    holder.AssignText(L"ab");
    holder.AppendText(holder.Text());
    holder.AppendUnits(holder.Text(), 1);
    holder.AppendCounted(holder.block);
    EXPECT_STREQ(holder.Text(), L"ababaababa");
}

TEST_F(Holders, NeverWriteIntoABorrowedBlock) {
    // Both holders refer to this one constant block, so a change must first give the changed
    // holder a copy. The order below matters: had SetUnitAt written into the shared block, the
    // later append would give `1二3` instead of `123`.
    static constexpr engine::StaticCountedString kShared{L"12"};
    CStrHolder changed, appended;
    changed.Attach(&kShared, HolderMode::Static);
    appended.Assign(changed);
    changed.SetUnitAt(1, L'二');
    appended.AppendText(L"3");
    EXPECT_EQ(changed.View(), L"1二");
    EXPECT_EQ(appended.View(), L"123");
}

TEST_F(Holders, MidClampsAndFindStaysInside) {
    const CStrHolder date{L"2026/12/26"};
    // The date has 10 units, so a start of 10 or more gives an empty part. Start 5 with the
    // largest count would wrap to an end of 4 if the two were simply added; it must give the
    // remaining `12/26`.
    const struct {
        std::uint32_t start, count;
        const wchar_t* part;
    } parts[] = {{0, 4, L"2026"}, {5, UINT32_MAX, L"12/26"}, {10, 1, L""}, {UINT32_MAX, 2, L""}};
    for (const auto& [start, count, expected] : parts) {
        const CStrHolder part = date.Mid(start, count);
        EXPECT_STREQ(part.Text(), expected);
        EXPECT_EQ(part.Length(), wcslen(expected));
        // Even an empty part owns its block, unlike a holder made from empty text.
        EXPECT_EQ(part.mode, HolderMode::Owned);
    }
    // Indexes count from the beginning of the text, not from the start of the search: `/` sought
    // from 5 is found at 7. `26/` sought from 3 could begin only at 8, where it would run past the
    // end, so the answer is -1.
    const struct {
        const wchar_t* text;
        std::uint32_t start;
        int index;
    } searches[] = {{L"/", 0, 4},   {L"/", 5, 7},           {L"26", 3, 8},          {L"26/", 3, -1},
                    {L"6", 10, -1}, {L"2", UINT32_MAX, -1}, {L"2026/12/26!", 0, -1}};
    for (const auto& [text, start, index] : searches) EXPECT_EQ(date.Find(text, start), index) << text;
}

TEST_F(Holders, CompareUnderTheOptions) {
    const CStrHolder holder{L"Rivo"};
    EXPECT_EQ(holder.Compare(L"Rivo"), 0);
    EXPECT_GT(holder.Compare(L"RIVO"), 0);
    // Option 1 ignores case; without it the lower-case letters sort after the capitals.
    EXPECT_EQ(holder.Compare(L"RIVO", 1), 0);
}

TEST_F(Values, TextOutlivesItsValue) {
    LocalValue string, reference;
    StrHolderToValue(string, CStrHolder{});
    // Empty text refers to the engine's shared empty string, other text to a copy, and the top
    // bits of the type tell the two apart. The low byte, 0x0e, is the type code in both.
    EXPECT_EQ(string.type.bits, 0x4080000eu);
    StrHolderToValue(string, CStrHolder{L"署名"});
    EXPECT_EQ(string.type.bits, 0x8080000eu);
    MarshalArgument(reference, Arg::Reference(&string));

    // Reads the text directly and through a reference. Either way the holder must replace its old
    // text and own a block other than the value's, so that it can outlive the value.
    for (const ValueRecord* value : {&string, &reference}) {
        CStrHolder text{L"old"};
        ValueToStrHolder(*value, text);
        EXPECT_EQ(text.mode, HolderMode::Owned);
        EXPECT_NE(text.block, string.string);
        EXPECT_EQ(text.View(), L"署名");
    }
    EXPECT_EQ(TextOf(GetEmptyValue()), L"");
}

TEST_F(Values, AreConvertedByTheEngine) {
    LocalValue value;
    MarshalArgument(value, Arg::Real8(2.5));
    EXPECT_TRUE(ValueToBool(value));
    // 2.5 becomes 3; cutting off the fraction or rounding halves to even would give 2.
    EXPECT_EQ(ValueToInt32(value), 3);
    EXPECT_EQ(ValueToDouble(value), 2.5);

    for (const int fitting : {-32768, 32767}) {
        MakeInt32Value(value, fitting);
        EXPECT_EQ(ValueToInt16(value), fitting);
    }
    // The first two lie one step outside the 16-bit range, whose ends are accepted above. 40000
    // would fit if the number were taken as unsigned, and it must still raise error 55.
    for (const int excessive : {-32769, 32768, 40000}) {
        MakeInt32Value(value, excessive);
        EXPECT_EQ(ErrorNumberOf([&] { ValueToInt16(value); }), 55) << excessive;
    }
}

TEST_F(Values, GiveTheirObjects) {
    LocalValue value, reference;
    MarshalArgument(value, Arg::Object(object.get()));
    MarshalArgument(reference, Arg::Reference(&value));
    for (const ValueRecord* holder : {&value, &reference}) {
        EXPECT_EQ(ValueToObject(*holder).get(), object.get());
        EXPECT_EQ(ValueToUnknown(*holder).get(), object.get());
    }

    ObjectPtr slot = DispatchToObject(&other);
    // Storing into an occupied slot must release what it held, so the count of `other` falls to 0.
    // An empty value then clears the slot rather than raising.
    ValueToObjectSlot(value, slot);
    EXPECT_EQ(slot.get(), object.get());
    EXPECT_EQ(other.references, 0u);
    ValueToObjectSlot(GetEmptyValue(), slot);
    EXPECT_FALSE(slot);

    // Gives back the value's reference to the object before a boolean takes its place. A boolean
    // holds no object, so both conversions must raise.
    ResetValue(value);
    MakeBoolValue(value, true);
    EXPECT_NE(ErrorNumberOf([&] { ValueToObject(value); }), 0);
    EXPECT_NE(ErrorNumberOf([&] { ValueToUnknown(value); }), 0);
}

TEST_F(Values, TodayIsTheLocalDate) {
    LocalValue value;
    // Starts with a record that holds a reference, so the date has to replace something rather
    // than fill an empty record.
    MarshalArgument(value, Arg::Unknown(&other));
    SYSTEMTIME before, after;
    // The local time is read before and after, because midnight may pass in between; the date may
    // match either reading.
    GetLocalTime(&before);
    SetCurrentDateValue(value);
    GetLocalTime(&after);

    const auto date = value.Payload<engine::DateValue>();
    const auto is = [date](SYSTEMTIME day) {
        return date.year == day.wYear && date.month == day.wMonth && date.day == day.wDay;
    };
    EXPECT_EQ(value.type.bits, 10u);
    EXPECT_TRUE(is(before) || is(after));
}

TEST_F(Values, EveryTypeOfArgumentMakesItsRecord) {
    // The payload is compared as 32-bit words with the lower one first, so this number appears as
    // 1, 2. The date packs day, month and year from the lowest byte up: 26, 12, 2026 gives
    // 0x07EA0C1A.
    const std::int64_t currency = 0x0000000200000001;
    const engine::DateValue date{26, 12, 2026};
    const engine::TimeValue time{1, 2, 3, 4};
    const engine::DateTimeValue moment{time, date};
    const engine::IntervalValue interval{1, 2, 3, 4, 5};
    const std::uint8_t bytes[] = {7, 8, 9};
    const BinaryHolder shared{HolderMode::Static, 3, bytes};
    LocalValue variable;
    // The payload holds an address in one 32-bit word, so this works only in a 32-bit build.
    const auto address = [](const void* pointer) { return reinterpret_cast<std::uint32_t>(pointer); };

    // The low byte of the type is the type code, and the bits above it tell, among other things,
    // borrowed contents from owned ones. A null unknown, an array code and a date with ownership 0
    // all end as Nil.
    const struct {
        Arg argument;
        std::uint32_t type;
        std::array<std::uint32_t, 2> payload;
    } rows[] = {
        {Arg::Nil(), 0x00400001, {}},
        {Arg::Boolean(true), 0x00400002, {1}},
        {Arg::Int8(100), 0x00400003, {100}},
        {Arg::Int16(0x1234), 0x00400004, {0x1234}},
        {Arg::Int32(-2), 0x00400005, {0xFFFFFFFE}},
        {Arg::Real4(1), 0x00400006, {0x3F800000}},
        {Arg::Real8(1), 0x00400007, {0, 0x3FF00000}},
        {Arg::Currency(&currency), 0x00400008, {1, 2}},
        {Arg::Date(&date), 10, {0x07EA0C1A}},
        {Arg::Time(&time), 11, {0x04030201}},
        {Arg::DateTime(&moment), 12, {0x04030201, 0x07EA0C1A}},
        {Arg::Interval(&interval), 13, {0x04030201, 5}},
        {Arg::String(L""), 0x4080000e, {address(&engine::kEmptyString)}},
        {Arg::String(nullptr), 0x4080000e, {address(&engine::kEmptyString)}},
        {Arg::Binary(&shared), 0x4080000f, {3, address(bytes)}},
        {Arg::Object(object.get()), 0x80880010, {address(object.get())}},
        {Arg::Object(nullptr), 0x40880010, {address(qvlaz::Nothing)}},
        {Arg::Reference(&variable), 0x40a00016, {address(&variable)}},
        {Arg::Unknown(&other), 0x80820017, {address(&other)}},
        {Arg::Unknown(nullptr), 0x00400001, {}},
        {{.code = engine::TypeCode::Array, .integer = 1}, 0x00400001, {}},
        {{.code = engine::TypeCode::Date, .ownership = 0, .pointer = &date}, 0x00400001, {}},
    };
    for (const auto& [argument, type, payload] : rows) {
        SCOPED_TRACE(testing::Message() << "type code " << static_cast<int>(argument.code));
        LocalValue slot;
        MarshalArgument(slot, argument);
        EXPECT_EQ(slot.type.bits, type);
        // Elements that a row does not name are zero, so this also requires unused payload words
        // to be zero.
        EXPECT_EQ((std::array{slot.words[0], slot.words[1]}), payload);
    }
}

TEST_F(Values, ArgumentsThatTheEngineStoresAreItsOwnCopies) {
    std::uint8_t bytes[] = {7, 8, 9};
    const BinaryHolder owned{HolderMode::Owned, 3, bytes};
    LocalValue binary;
    MarshalArgument(binary, Arg::Binary(&owned));
    // Changes the source after marshalling. The record must still end in 9, since an owned block
    // is copied, while the static one in the table above keeps its address.
    bytes[2] = 0;
    EXPECT_EQ(binary.type.bits, 0x8080000fu);
    EXPECT_EQ(binary.binary.View().back(), 9);

    engine::DecimalValue digits{0, 2, {12, 50}};
    LocalValue decimal;
    MarshalArgument(decimal, Arg::Decimal(&digits));
    digits = {};
    EXPECT_EQ(ValueToDouble(decimal), 12.5);

    // Noon on 15 March 2001 (UTC) lies in that month wherever the test runs.
    const CTime noon{984'657'600};
    LocalValue date;
    MarshalArgument(date, Arg::Date(&noon));
    // The shift drops the day, which can differ with the local time zone, and leaves year and
    // month: 0x07D1 is 2001 and 03 is March.
    EXPECT_EQ(date.words[0] >> 8, 0x07D103u);
}

}  // namespace
}  // namespace test
