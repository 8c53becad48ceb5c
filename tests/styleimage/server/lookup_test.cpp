#include <gtest/gtest.h>

#include "styleimage/server/lookup/folder_library.h"
#include "styleimage/server/lookup/product_folders.h"
#include "styleimage/server/lookup/product_names.h"
#include "styleimage/server/lookup/reg_key_exchange.h"
#include "tests/support/private_registry.h"
#include "tests/support/registry_tree.h"
#include "tests/support/word_processor/installation.h"

namespace styleimage::server {
namespace {

using Direction = CRegKeyExchange::Direction;

constexpr wchar_t kSetupKey[] = L"SOFTWARE\\Corvantics\\Common\\SETUP\\Folder";

TEST(Lookup, NamesTheKeysOfThisVersion) {
    std::string newType;
    FormatNewTypeKey(newType);
    EXPECT_EQ(newType, "SOFTWARE\\Corvantics\\Rivo\\26.0\\User\\NewType");
    EXPECT_EQ(GetDialogSettingsKey(), "Software\\Corvantics\\Rivo\\26.0\\USER\\Dialog2");
}

TEST(Lookup, ReadsTheInstallFolder) {
    const test::PrivateRegistry registry;
    wchar_t folder[MAX_PATH];
    int count = 0;
    EXPECT_EQ(ReadInstallFolder(folder, count), 0);

    test::PutValue(HKEY_LOCAL_MACHINE, kSetupKey, L"Rivo26", test::Text(L"C:\\表計算"));
    EXPECT_EQ(ReadInstallFolder(folder, count), 6);
    EXPECT_EQ(count, 7);
    EXPECT_STREQ(folder, L"C:\\表計算");

    test::PutValue(HKEY_LOCAL_MACHINE, kSetupKey, L"Rivo26", test::Binary("no end"));
    ReadInstallFolder(folder, count);
    EXPECT_STREQ(folder, L"no end");

    test::PutValue(HKEY_LOCAL_MACHINE, kSetupKey, L"Rivo26", test::Text(std::wstring(MAX_PATH, L'x')));
    EXPECT_EQ(ReadInstallFolder(folder, count), 0);
}

TEST(Lookup, AsksTheFolderDll) {
    const test::Installation rivo;
    CFolderLibrary folders;
    EXPECT_EQ(folders.DataFolder("Rivo\\Backup"), (rivo.dataFolder() / "Rivo\\Backup\\").native());
    EXPECT_EQ(folders.Call<10>(0), E_FAIL);
}

TEST(Lookup, TakesNoDllFromTheCurrentFolder) {
    const test::TempFolder folder;
    std::filesystem::copy_file(test::BuiltFile("Qvfolder.dll"), folder / "Planted.dll");
    const test::CurrentFolder inside(folder.path());

    EXPECT_EQ(CFolderLibrary("Planted.dll").ResolveFolder("Rivo", nullptr, 0), E_FAIL);
    // Asked for by its path, the same file is loaded, and refuses the missing buffer.
    EXPECT_EQ(
        CFolderLibrary(test::AnsiPath(folder / "Planted.dll").c_str()).ResolveFolder("Rivo", nullptr, 0),
        E_POINTER);
}

TEST(RegKeyExchange, MovesValuesInTheDirectionOfTheKey) {
    const test::PrivateRegistry registry;
    std::string text = "words";
    DWORD number = 7;
    BYTE bytes[4] = {1, 2, 3};
    DWORD length = 3;
    const auto exchange = [&](Direction direction, const char* keyName) {
        const BYTE fallback[] = {9, 9, 9, 9, 9};
        const CRegKeyExchange key(HKEY_CURRENT_USER, keyName, direction);
        return key.ExchangeString("t", text, "none") + key.ExchangeDword("n", number, 42) +
               key.ExchangeBinary("b", bytes, length, fallback);
    };

    EXPECT_EQ(exchange(Direction::Write, "Key"), 3);
    EXPECT_EQ(test::GetValue(HKEY_CURRENT_USER, L"Key", L"t"), test::Text(L"words"));
    EXPECT_EQ(test::GetValue(HKEY_CURRENT_USER, L"Key", L"n"), test::Dword(7));
    EXPECT_EQ(test::GetValue(HKEY_CURRENT_USER, L"Key", L"b"), test::Binary("\1\2\3"));

    length = sizeof bytes;
    EXPECT_EQ(exchange(Direction::Read, "Missing"), 0);
    EXPECT_EQ(std::tuple(text, number, length, bytes[3]), std::tuple("none", 42u, 4u, 9));
    EXPECT_EQ(exchange(Direction::Read, "Key"), 3);
    EXPECT_EQ(std::tuple(text, number, length, bytes[2]), std::tuple("words", 7u, 3u, 3));
}

TEST(RegKeyExchange, EnumeratesAndDeletes) {
    const test::PrivateRegistry registry;
    test::PutValue(HKEY_CURRENT_USER, L"Key\\Sub\\Deep\\Deeper", L"v", test::Dword(1));
    test::PutValue(HKEY_CURRENT_USER, L"Key", L"value", test::Dword(1));
    const CRegKeyExchange key(HKEY_CURRENT_USER, "Key", Direction::Write);

    DWORD index = 0;
    std::string name;
    EXPECT_TRUE(key.EnumerateSubKey(index, name));
    EXPECT_FALSE(key.EnumerateSubKey(index, name));
    EXPECT_EQ(std::tuple(index, name), std::tuple(1u, "Sub"));
    EXPECT_TRUE(key.EnumerateValue(index = 0, name));
    EXPECT_EQ(key.GetValueType(name.c_str()), DWORD{REG_DWORD});

    EXPECT_EQ(key.DeleteValue("value"), ERROR_SUCCESS);
    EXPECT_EQ(key.GetValueType("value"), DWORD{REG_NONE});
    EXPECT_TRUE(CRegKeyExchange::DeleteSubtree(key.handle(), "Sub"));
    EXPECT_FALSE(test::KeyExists(HKEY_CURRENT_USER, L"Key\\Sub"));
}

}  // namespace
}  // namespace styleimage::server
