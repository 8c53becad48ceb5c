/*
 * Checks the accessor for stored settings, which has one record open at a time. Preview is kept in
 * memory and written as one serialised value when the next record is opened, while plain and named
 * records store single values at once. Reads look in the user's keys and fall back to the
 * machine's; where writes go depends on the kind of record. The typed calls convert what is stored
 * or refuse it, and setting a value needs OpenForWrite first.
 */
#include "envtool/records/setting_record.h"

#include <gtest/gtest.h>

#include "tests/envtool/stored_values.h"
#include "tests/support/private_registry.h"

namespace envtool {
namespace {

using namespace test;

const HKEY kUser = HKEY_CURRENT_USER;
const std::wstring kScratch = L"Software\\Corvantics\\Rivo\\Temp\\USER\\";
const std::wstring kPreview = kScratch + L"System\\Pane\\Preview";
const std::wstring kPage = kScratch + L"Dialog2\\100";
constexpr int kZoom = 0, kZoomSpecial = 1, kPageItem = 2;

class Records : public testing::Test {
    // Declared first so that it outlives the accessor: members are destroyed in reverse order.
    PrivateRegistry registry_;

protected:
    CSettingRecord record_;
    std::int32_t number_ = 0;
    engine::CStrHolder text_;
    wchar_t buffer_[8] = {};
};

TEST_F(Records, ANewRecordIsWrittenWhenTheNextIsOpened) {
    EXPECT_FALSE(record_.OpenForRead(SettingRecord::Preview));
    EXPECT_FALSE(record_.SetInt(kZoom, 1));

    ASSERT_TRUE(record_.OpenForWrite(SettingRecord::Preview));
    EXPECT_TRUE(record_.SetInt(kZoom, 150));
    EXPECT_TRUE(record_.SetString(kPageItem, L"表", false));
    EXPECT_FALSE(record_.SetBinary(kZoomSpecial, "x", 1));
    EXPECT_FALSE(KeyExists(kUser, kPreview));

    record_.OpenForRead(SettingRecord::Image);
    EXPECT_EQ(GetValue(kUser, kPreview, L" "),
              StoredRecord({{L"Zoom", IntItem(150)}, {L"Page", TextItem(L"表")}},
                           L"Rivo\\Temp\\USER\\System\\Pane\\Preview"));
}

TEST_F(Records, ItemsAreConvertedOrRefused) {
    // The user has no such key, so the machine's is read. The full-width name matches Zoom because
    // names are folded.
    PutValue(HKEY_LOCAL_MACHINE, kPreview, L" ",
             StoredRecord({{L"ｚｏｏｍ", IntItem(150)},
                           {L"Zoom2", TextItem(L"second")},
                           {L"ZoomSpecial", AssocItem({})},
                           {L"Page", Words({15, 3}) + "abc"}}));
    ASSERT_TRUE(record_.OpenForRead(SettingRecord::Preview));
    EXPECT_FALSE(record_.GetInt(kZoomSpecial, number_));
    double real = 0;
    EXPECT_TRUE(record_.GetReal(kZoom, real));
    EXPECT_EQ(real, 150);
    // The suffix is added to the item's name, giving Zoom2.
    EXPECT_TRUE(record_.GetSuffixedStringItem(kZoom, 2, text_));
    EXPECT_EQ(text_.View(), L"second");

    // Three units hold "150" but not its terminator. On success `length` comes back as 3, without
    // it.
    DWORD length = 3;
    EXPECT_FALSE(record_.GetTextItem(kZoom, buffer_, length));
    EXPECT_TRUE(record_.GetTextItem(kZoom, buffer_, ++length));
    EXPECT_EQ(std::wstring(buffer_, length), L"150");

    char bytes[4] = {};
    DWORD size = 2;
    // The refused call puts the needed 3 into `size`, which is why the same call then succeeds.
    EXPECT_FALSE(record_.GetBinaryItem(kPageItem, bytes, size));
    EXPECT_TRUE(record_.GetBinaryItem(kPageItem, bytes, size));
    EXPECT_STREQ(bytes, "abc");

    record_.Close();
    EXPECT_FALSE(KeyExists(kUser, kPreview)) << "reading changes nothing";
}

TEST_F(Records, PlainValuesAreNamedByNumber) {
    ASSERT_TRUE(record_.OpenForWrite(SettingRecord::Dialog100));
    // With `true` text is stored as binary behind a U+0004 mark, with `false` as plain text; both
    // read back alike.
    EXPECT_TRUE(record_.SetInt(1, 7) && record_.SetString(2, L"予定表", true) &&
                record_.SetString(3, L"予定表", false));
    EXPECT_TRUE(record_.SetBinary(4, "\5\0x\0", 4));
    EXPECT_FALSE(record_.SetReal(5, 1));
    EXPECT_EQ(GetValue(kUser, kPage, L"1"), Dword(7));
    EXPECT_EQ(GetValue(kUser, kPage, L"2"), Binary(Utf16Bytes(L"\4予定表")));

    ASSERT_TRUE(record_.OpenForRead(SettingRecord::Dialog100));
    EXPECT_FALSE(record_.SetInt(1, 8));
    for (const int item : {2, 3}) {
        EXPECT_TRUE(record_.GetStringItem(item, text_));
        EXPECT_EQ(text_.View(), L"予定表");
    }
    // These bytes begin with 5, not with the mark 4, so they are not taken for text.
    EXPECT_FALSE(record_.GetStringItem(4, text_));
    DWORD length = 3;
    EXPECT_FALSE(record_.GetTextItem(3, buffer_, length));
    // Marked text is cut to the buffer, two characters and the terminator, where plain text of the
    // same length was refused.
    EXPECT_TRUE(record_.GetTextItem(2, buffer_, length));
    EXPECT_STREQ(buffer_, L"予定");
}

TEST_F(Records, NamedValuesAreTheMachinesUnlessUsersMayHaveTheirOwn) {
    static constexpr const char* kNames[] = {"First", "Second"};
    static constexpr RecordDescriptor kNamed{RecordKind::NamedValues, RecordArea::Dialog, "Own", kNames,
                                             kRecordOptional};
    const std::wstring key = kScratch + L"Dialog\\Own";
    // An optional record opens for reading even though its key does not exist.
    EXPECT_TRUE(record_.OpenForRead(kNamed));
    ASSERT_TRUE(record_.OpenForWrite(kNamed));
    EXPECT_TRUE(record_.SetString(0, L"表", false) && record_.SetInt(1, 7));
    EXPECT_EQ(GetValue(HKEY_LOCAL_MACHINE, key, L"Second"), Dword(7));
    EXPECT_FALSE(KeyExists(kUser, key));

    PutValue(HKEY_LOCAL_MACHINE, L"Software\\Corvantics\\Common\\UserCstFlag", L"Flag", Dword(1));
    // A new accessor is needed, because `record_` has already read the flag.
    CSettingRecord own;
    EXPECT_TRUE(own.OpenForWrite(kNamed) && own.SetInt(1, 8));
    EXPECT_TRUE(own.OpenForRead(kNamed) && own.GetInt(1, number_));
    EXPECT_EQ(number_, 8);
    DWORD length = std::size(buffer_);
    // The user has no value for item 0, so the machine's is found.
    EXPECT_TRUE(own.GetTextItem(0, buffer_, length));
    EXPECT_STREQ(buffer_, L"表");
    EXPECT_FALSE(own.GetStringItem(0, text_));

    EXPECT_TRUE(record_.OpenForRead(kNamed) && record_.GetInt(1, number_));
    EXPECT_EQ(number_, 7) << "an accessor reads the flag once";
}

TEST_F(Records, NumberedItemsAreKeyedByNumber) {
    static constexpr RecordDescriptor kNumbered{RecordKind::NumberedItems, RecordArea::Setup, "Own", {}, 0};
    ASSERT_TRUE(record_.OpenForWrite(kNumbered));
    EXPECT_TRUE(record_.SetReal(40, 2.5) && record_.SetString(3, L"表", false));
    ASSERT_TRUE(record_.OpenForRead(kNumbered));
    EXPECT_TRUE(KeyExists(kUser, L"Software\\Corvantics\\Rivo\\Temp\\SETUP\\Own"));
    EXPECT_TRUE(record_.GetInt(40, number_) && record_.GetStringItem(3, text_));
    // 2.5 is rounded to 3, not cut or rounded to even.
    EXPECT_EQ(number_, 3);
    EXPECT_EQ(text_.View(), L"表");
    EXPECT_FALSE(record_.GetInt(0, number_));
    EXPECT_FALSE(record_.GetSuffixedStringItem(3, 0, text_));
}

TEST_F(Records, AUserValueThatIsTooLargeDoesNotEnlargeTheBuffer) {
    // Neither value fits a four-byte number. If the 8 bytes needed for the user's value were
    // passed on as the room for the machine's, its 6 bytes would overrun that number.
    PutValue(kUser, kPage, L"1", Binary("12345678"));
    PutValue(HKEY_LOCAL_MACHINE, kPage, L"1", Binary("123456"));
    PutValue(HKEY_LOCAL_MACHINE, kPage, L"2", Dword(9));
    ASSERT_TRUE(record_.OpenForRead(SettingRecord::Dialog100));
    EXPECT_FALSE(record_.GetInt(1, number_));
    EXPECT_TRUE(record_.GetInt(2, number_));
    EXPECT_EQ(number_, 9);
}

}  // namespace
}  // namespace envtool
