#include <gtest/gtest.h>

#include "classlib/scope_exit.h"
#include "syslayer/registry/key_tree.h"
#include "syslayer/registry/machine_key.h"
#include "syslayer/registry/profile_key.h"
#include "tests/support/private_registry.h"
#include "tests/support/registry_tree.h"

/// The program's import slot, through which the layer's calls go.
extern decltype(RegEnumKeyExA)* importedEnumKey asm("__imp__RegEnumKeyExA@32");

namespace syslayer {
namespace {

using namespace test;
using classlib::UniqueKey;

const HKEY kUser = HKEY_CURRENT_USER;
const HKEY kMachine = HKEY_LOCAL_MACHINE;
const std::wstring kApp = L"SOFTWARE\\Corvantics\\App";

class Registry : public testing::Test {
    PrivateRegistry registry_;
};

TEST_F(Registry, ResultsTellWhatHappened) {
    PutValue(kUser, L"K", L"four", Binary(Words({7})));
    PutValue(kUser, L"K", L"eight", Binary(Words({7, 7})));
    const UniqueKey key{OpenRegKey(kUser, "K", kOpenRead)};
    DWORD value = 0;
    EXPECT_EQ(QueryRegDword(key.get(), "four", &value), S_OK);
    EXPECT_EQ(value, 7u);
    EXPECT_EQ(QueryRegDword(key.get(), "eight", &value), HRESULT(0x800700EA));
    EXPECT_EQ(QueryRegDword(key.get(), "none", &value), REGDB_E_READREGDB);
    EXPECT_EQ(QueryRegDword(nullptr, "four", &value), E_FAIL);
    EXPECT_EQ(SetRegDword(key.get(), "four", 1), E_ACCESSDENIED);
    EXPECT_EQ(DeleteRegValue(kUser, "none"), 0x20000003);
    EXPECT_EQ(DeleteRegKeyTree(kUser, "none"), 0x20000003);

    char name[16];
    DWORD size = sizeof name;
    EXPECT_EQ(EnumRegValue(key.get(), 2, name, &size), 0x20000002);
    DWORD maxSubKey = 9, maxName = 0, maxData = 0;
    EXPECT_EQ(QueryRegKeyInfo(key.get(), nullptr, &maxSubKey, nullptr, &maxName, &maxData), S_OK);
    EXPECT_EQ(std::tuple(maxSubKey, maxName, maxData), std::tuple(0u, 12u, 18u));
}

TEST_F(Registry, TreesAreCopiedOnTopAndDeletedWhole) {
    PutValue(kUser, L"From", L"same", Dword(1));
    PutValue(kUser, L"From\\表\\Deep", L"名前", Text(L"値"));
    PutValue(kUser, L"From\\OnlyDefault", L"", Binary(""));
    PutValue(kUser, L"To", L"same", Dword(2));
    PutValue(kUser, L"To", L"other", Dword(3));
    const UniqueKey source{OpenRegKey(kUser, "From", kOpenRead)};
    const UniqueKey target{OpenRegKey(kUser, "To", kOpenCreate)};

    ASSERT_EQ(CopyKeyTree(source.get(), target.get()), S_OK);
    RegTree expected = ReadTree(kUser, L"From");
    expected[L":other"] = Dword(3);
    EXPECT_EQ(ReadTree(kUser, L"To"), expected);
    EXPECT_EQ(CopyKeyTree(target.get(), source.get()), E_FAIL) << "the target is read-only";

    EXPECT_EQ(DeleteRegKeyTree(kUser, "To"), S_OK);
    EXPECT_FALSE(KeyExists(kUser, L"To"));
}

LSTATUS WINAPI EnumAllButTheFirst(HKEY key, DWORD index, char* name, DWORD* size, DWORD*, char*, DWORD*,
                                  FILETIME*) {
    return index == 0 ? ERROR_REGISTRY_IO_FAILED : RegEnumKeyA(key, index, name, *size);
}

TEST_F(Registry, ASubKeyThatCannotBeEnumeratedFailsACopyAndOutlivesADeletion) {
    PutValue(kUser, L"K\\A", L"v", Dword(1));
    PutValue(kUser, L"K\\B", L"v", Dword(2));
    {
        const classlib::ScopedValue failing{importedEnumKey, &EnumAllButTheFirst};
        const UniqueKey source{OpenRegKey(kUser, "K", kOpenRead)};
        const UniqueKey target{OpenRegKey(kUser, "To", kOpenCreate)};
        EXPECT_EQ(CopyKeyTree(source.get(), target.get()), E_FAIL);
        EXPECT_EQ(DeleteRegKeyTree(kUser, "K"), E_ACCESSDENIED);
    }
    EXPECT_TRUE(KeyExists(kUser, L"K\\A"));
    EXPECT_FALSE(KeyExists(kUser, L"K\\B"));
}

TEST_F(Registry, PairsReadTheUserFirstAndWriteOnlyTheUser) {
    PutValue(kUser, kApp, L"both", Dword(1));
    PutValue(kUser, kApp, L"long", Binary("too long"));
    for (const wchar_t* name : {L"both", L"long", L"machine"}) PutValue(kMachine, kApp, name, Dword(2));
    PutValue(kMachine, kApp + L"\\Sub", L"v", Dword(3));
    const RegTree machineBefore = ReadTree(kMachine, kApp);

    CProfileKey key;
    DWORD value = 0;
    EXPECT_EQ(key.QueryDword(nullptr, "both", &value), E_FAIL);
    ASSERT_EQ(key.Open("App", kPairCreate), S_OK);
    EXPECT_EQ(key.QueryDword(nullptr, "both", &value), S_OK);
    EXPECT_EQ(value, 1u);
    EXPECT_EQ(key.QueryDword(nullptr, "long", &value), kMoreData);
    EXPECT_EQ(key.QueryDword("Sub", "v", &value), 0x20000001);
    EXPECT_EQ(value, 3u);
    EXPECT_TRUE(KeyExists(kUser, kApp + L"\\Sub"));

    EXPECT_EQ(key.SetDword(nullptr, "machine", 9), S_OK);
    EXPECT_EQ(key.DeleteKey("Sub"), S_OK);
    EXPECT_EQ(GetValue(kUser, kApp, L"machine"), Dword(9));
    EXPECT_EQ(ReadTree(kMachine, kApp), machineBefore);
}

TEST_F(Registry, PairsStartFromTheMachineKey) {
    PutValue(kMachine, kApp + L"\\Sub", L"v", Dword(3));
    CProfileKey key;
    EXPECT_EQ(key.Open("App", kPairUserOnly), E_FAIL);

    ASSERT_EQ(key.Open("App", kPairRead), S_OK);
    char name[8];
    DWORD size = sizeof name;
    EXPECT_EQ(key.EnumSubKey(0, name, &size), S_OK);
    EXPECT_STREQ(name, "Sub");

    EXPECT_EQ(CopyKeyPairTree("None", "Copy", 0), SYS_S_NOSOURCE);
    EXPECT_EQ(CopyKeyPairTree("App", "Copy", 0), S_OK);
    EXPECT_EQ(GetValue(kUser, L"SOFTWARE\\Corvantics\\Copy\\Sub", L"v"), Dword(3));

    ASSERT_EQ(key.Open("App", 0x31), S_OK);
    EXPECT_EQ(ReadTree(kUser, kApp), ReadTree(kMachine, kApp));
    PutValue(kMachine, kApp, L"later", Dword(4));
    ASSERT_EQ(key.Open("App", 0x31), S_OK);
    DWORD value = 0;
    EXPECT_EQ(key.QueryDword(nullptr, "later", &value), REGDB_E_READREGDB) << "only an empty key is filled";
}

TEST_F(Registry, APairTreeIsNotCopiedIntoItself) {
    PutValue(kUser, kApp + L"\\Sub", L"v", Dword(3));
    const RegTree before = ReadTree(kUser, kApp);
    for (const char* target : {"App\\Copy", "app\\SUB\\Copy", "App\\Sub"}) {
        EXPECT_EQ(CopyKeyPairTree("App", target, 0), E_FAIL) << target;
        EXPECT_EQ(ReadTree(kUser, kApp), before) << target;
    }
    EXPECT_EQ(CopyKeyPairTree(nullptr, "Copy", 0), E_FAIL) << "every key lies below the maker's";
    EXPECT_EQ(CopyKeyPairTree("App", "App", 0), S_OK) << "onto itself, nothing grows";
    EXPECT_EQ(CopyKeyPairTree("App", "Apple", 0), S_OK) << "a longer name is no sub key";
    EXPECT_EQ(ReadTree(kUser, kApp), before);
}

TEST_F(Registry, WideTextIsAlwaysTerminated) {
    PutValue(kMachine, kApp + L"\\表", L"名", Binary("日本"));
    CMachineKey key;
    ASSERT_EQ(key.Open("App"), S_OK);
    DWORD count = 0;
    EXPECT_EQ(key.QueryStringW(L"表", L"名", nullptr, &count), S_OK);
    EXPECT_EQ(count, 3u);
    wchar_t text[] = L"####";
    EXPECT_EQ(key.QueryStringW(L"表", L"名", text, &count), S_OK);
    EXPECT_STREQ(text, L"日本");
    EXPECT_EQ(key.QueryStringW(L"None", L"名", text, &count), E_FAIL);
}

}  // namespace
}  // namespace syslayer
