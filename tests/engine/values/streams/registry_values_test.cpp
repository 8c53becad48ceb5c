#include "engine/values/streams/registry_values.h"

#include "syslayer/registry/profile_key.h"
#include "tests/engine/values/streams/stream_fixtures.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/private_registry.h"

namespace engine {
namespace {

using namespace test;

constexpr wchar_t kPath[] = L"設定";
constexpr wchar_t kFullPath[] = L"SOFTWARE\\Corvantics\\設定";

class RegistryValues : public testing::Test {
protected:
    static void Store(HKEY root, const wchar_t* name, const Bytes& bytes) {
        ASSERT_EQ(RegSetKeyValueW(root, kFullPath, name, REG_BINARY, bytes.data(), bytes.size()),
                  ERROR_SUCCESS);
    }

    static Bytes Stored(HKEY root, const wchar_t* name) {
        Bytes bytes(256);
        DWORD size = bytes.size();
        if (RegGetValueW(root, kFullPath, name, RRF_RT_REG_BINARY, nullptr, bytes.data(), &size)) size = 0;
        bytes.resize(size);
        return bytes;
    }

    PrivateRegistry registry;
    ValueHolder value;
};

TEST_F(RegistryValues, ReadingFallsBackOnTheMachineUnlessUserOnly) {
    EXPECT_EQ(ReadValueFromKeyW(kPath, false, value), KeyValueStatus::Failed);
    Store(HKEY_LOCAL_MACHINE, L" ", Stream("05000000 07000000"));
    EXPECT_EQ(ReadValueFromKeyW(kPath, true, value), KeyValueStatus::Failed);
    EXPECT_EQ(ReadValueFromKeyW(kPath, false, value), KeyValueStatus::Done);
    EXPECT_EQ(Describe(value), L"integer(4) 7");

    Store(HKEY_CURRENT_USER, L" ", {});
    EXPECT_EQ(OleStatusOf([&] { ReadValueFromKeyW(kPath, false, value); }), kBadFormat);
}

TEST_F(RegistryValues, AValueThatGoesAfterItsSizeWasAskedIsAFailureToRead) {
    Bytes bytes = Stream("01000000");
    bytes.resize(1237);
    Store(HKEY_CURRENT_USER, L" ", bytes);
    syslayer::CProfileKey key;
    ASSERT_EQ(key.OpenW(kPath, syslayer::kPairRead), S_OK);

    BeforeRequestOf(bytes.size(), [] { RegDeleteKeyValueW(HKEY_CURRENT_USER, kFullPath, L" "); });
    EXPECT_EQ(ReadValue(key, nullptr, nullptr, value), REGDB_E_READREGDB);
}

TEST_F(RegistryValues, WritingMakesTheUserKeyFromTheMachineKey) {
    Store(HKEY_LOCAL_MACHINE, L"Other", {1});
    EXPECT_EQ(WriteAssocToKeyW(kPath, true, Assoc()), KeyValueStatus::Done);
    EXPECT_EQ(Stored(HKEY_CURRENT_USER, L" "), Stream("13000000 00000000"));
    EXPECT_EQ(Stored(HKEY_CURRENT_USER, L"Other"), Bytes{1});
    EXPECT_EQ(Stored(HKEY_LOCAL_MACHINE, L" "), Bytes{});
}

TEST_F(RegistryValues, OnlyAssociativeArraysAreWritten) {
    syslayer::CProfileKey key;
    ASSERT_EQ(key.OpenW(kPath, syslayer::kPairCreate), S_OK);
    EXPECT_EQ(WriteAssoc(key, nullptr, nullptr, String(L"text")), REGDB_E_INVALIDVALUE);
    EXPECT_EQ(ReadValue(key, nullptr, nullptr, value), REGDB_E_READREGDB);

    EXPECT_EQ(WriteAssoc(key, "Sub", "Named", Assoc(Integer(1), String(L"a"))), S_OK);
    EXPECT_EQ(ReadValue(key, "Sub", "Named", value), S_OK);
    EXPECT_EQ(Contents(value), L"{1:a}");
}

}  // namespace
}  // namespace engine
