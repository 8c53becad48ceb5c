#include <gtest/gtest.h>

#include "classlib/scope_exit.h"
#include "syslayer/folders/folder_tree.h"
#include "syslayer/folders/maker_folders.h"
#include "syslayer/text/code_page.h"
#include "tests/support/child_process.h"
#include "tests/support/private_registry.h"
#include "tests/support/registry_tree.h"
#include "tests/support/temp_folder.h"

namespace syslayer {
namespace {

using namespace test;
using std::filesystem::exists;

/// Wine cannot make a junction, but it shows a symbolic link of the host as one.
bool LinkFolder(const std::filesystem::path& link, const std::filesystem::path& target) {
    auto* const hostName = classlib::FindExport<char* __cdecl(const wchar_t*)>(GetModuleHandleW(L"kernel32"),
                                                                               "wine_get_unix_file_name");
    if (!hostName) return CreateSymbolicLinkW(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
    const auto quoted = [hostName](const std::filesystem::path& path) {
        return L" \"" + std::filesystem::path{hostName(path.c_str())}.native() + L'"';
    };
    const ChildProcess ln{L"Z:\\bin\\ln", L"-s" + quoted(target) + quoted(link)};
    return Eventually([&] { return exists(link); });
}

TEST(FolderTree, IsMadeWithItsParents) {
    const TempFolder folder;
    const std::string root = AnsiPath(folder.path());
    EXPECT_EQ(MakeFolderTree((root + "\\a\\表\\予定表").c_str()), S_OK);
    EXPECT_TRUE(exists(folder / L"a\\表\\予定表"));
    EXPECT_EQ(MakeFolderTree((root + "\\a\\b\\").c_str()), S_OK);

    WriteBytes(folder / "file", "");
    for (const char* impossible : {"\\file", "\\file\\below", "\\a\\no<name"}) {
        EXPECT_EQ(MakeFolderTree((root + impossible).c_str()), E_FAIL) << impossible;
    }
}

TEST(FolderTree, IsRemovedWithAllItHolds) {
    const TempFolder folder;
    WriteBytes(folder / L"表\\表\\locked", "x");
    WriteBytes(folder / L"表\\second", "x");
    std::filesystem::create_directory(folder / L"表\\empty");
    SetFileAttributesW((folder / L"表\\表\\locked").c_str(), FILE_ATTRIBUTE_READONLY);

    EXPECT_EQ(RemoveFolderTree(AnsiPath(folder / L"表\\second").c_str()), E_FAIL);
    EXPECT_EQ(RemoveFolderTree(AnsiPath(folder / L"表").c_str()), S_OK);
    EXPECT_FALSE(exists(folder / L"表"));
    EXPECT_EQ(RemoveFolderTree(AnsiPath(folder / L"表").c_str()), S_OK);
}

TEST(FolderTree, RemovalDoesNotFollowLinks) {
    const TempFolder folder;
    WriteBytes(folder / "outside\\precious", "x");
    WriteBytes(folder / "tree\\file", "x");
    ASSERT_TRUE(LinkFolder(folder / "tree\\link", folder / "outside"));

    RemoveFolderTree(AnsiPath(folder / "tree\\link").c_str());
    RemoveFolderTree(AnsiPath(folder / "tree").c_str());
    EXPECT_FALSE(exists(folder / "tree\\file"));
    EXPECT_TRUE(exists(folder / "outside\\precious"));
}

TEST(FolderTree, RemovalIsNotLedOutsideByAYenSign) {
    const TempFolder folder;
    WriteBytes(folder / "precious", "x");
    WriteBytes(folder / L"tree\\..\u00A5precious", "listed as ..\\precious");
    RemoveFolderTree(AnsiPath(folder / "tree").c_str());
    EXPECT_TRUE(exists(folder / "precious"));
}

TEST(MakerFolders, OnlyThoseOfTheBetaAreDeleted) {
    std::vector<std::filesystem::path> made;
    for (const unsigned flags : {0u, kFolderBeta}) {
        for (const auto getFolder : {GetAppDataFolder, GetLocalAppDataFolder}) {
            char path[MAX_PATH];
            ASSERT_EQ(getFolder("Doomed", path, flags | kFolderCreate), S_OK);
            WriteBytes(made.emplace_back(ToWide(path)) / "file", "x");
        }
    }
    EXPECT_EQ(DeleteBetaProfileFolders("Doomed"), S_OK);
    for (const auto& path : made)
        EXPECT_EQ(remove_all(path) == 0, path.parent_path().extension() == ".beta") << path;
}

TEST(MakerFolders, TheLocalApplicationDataServesForAMissingTempFolder) {
    const std::string temp = std::getenv("TMP");
    const classlib::ScopeExit restore{[&] { SetEnvironmentVariableA("TMP", temp.c_str()); }};
    SetEnvironmentVariableA("TMP", "C:\\missing");
    const std::string expected = std::getenv("LOCALAPPDATA") + std::string{"\\Corvantics\\"};
    char path[MAX_PATH] = "untouched";
    EXPECT_EQ(GetTempFolder(expected.size(), path), expected.size());
    EXPECT_STREQ(path, "untouched");
    EXPECT_EQ(GetTempFolder(MAX_PATH, path), expected.size());
    EXPECT_EQ(path, expected);
}

TEST(MakerFolders, LieBelowTheShellFolders) {
    const std::string appData = std::getenv("APPDATA");
    char path[MAX_PATH];
    EXPECT_EQ(GetAppDataFolder("", path, kFolderBackslash), S_OK);
    EXPECT_EQ(path, appData + "\\Corvantics\\");
    EXPECT_EQ(GetAppDataFolder("表", path, kFolderBackslash | kFolderBeta), S_OK);
    EXPECT_EQ(path, appData + "\\Corvantics.beta\\表\\");
    EXPECT_EQ(GetAppDataFolder(std::string(MAX_PATH, 'x').c_str(), path, 0), E_FAIL);
    EXPECT_STREQ(path, "");
}

TEST(MakerFolders, SetupValuesAreTerminatedAndBounded) {
    const PrivateRegistry registry;
    char path[MAX_PATH] = "untouched";
    EXPECT_EQ(ReadSetupFolderValue("CommonProfile", path, 0), E_FAIL);
    EXPECT_STREQ(path, "untouched");

    const std::wstring key = L"SOFTWARE\\Corvantics\\Common\\Setup\\Folder";
    PutValue(HKEY_LOCAL_MACHINE, key, L"CommonProfile", Binary("C:\\表"));
    EXPECT_EQ(GetCommonProfileFolder("Sub", path, kFolderBackslash), S_OK);
    EXPECT_STREQ(path, "C:\\表\\Sub\\");

    PutValue(HKEY_LOCAL_MACHINE, key, L"Long", Text(std::wstring(MAX_PATH - 1, L'x')));
    EXPECT_EQ(ReadSetupFolderValue("Long", path, 0), S_OK);
    EXPECT_EQ(ReadSetupFolderValue("Long", path, kFolderBackslash), E_FAIL);
    EXPECT_STREQ(path, "");

    EXPECT_EQ(WriteSetupFolderValue("Long", "D:"), S_OK);
    EXPECT_EQ(ReadSetupFolderValueUser("Long", path, kFolderBackslash), S_OK);
    EXPECT_STREQ(path, "D:\\");
}

}  // namespace
}  // namespace syslayer
