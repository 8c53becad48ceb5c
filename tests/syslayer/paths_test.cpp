#include <gtest/gtest.h>

#include "syslayer/paths/full_path.h"
#include "syslayer/paths/path_parts.h"
#include "syslayer/text/code_page.h"

namespace syslayer {
namespace {

TEST(Paths, SplitAndJoinAgain) {
    const struct {
        std::string path;
        bool namesFile;
        std::string root, directory, last;
    } rows[] = {
        {"C:\\a\\b\\c.txt", true, "C:", "\\a\\b\\", "c.txt"},
        {"C:\\a\\b", false, "C:", "\\a\\", "b\\"},
        {"C:\\a\\b\\", false, "C:", "\\a\\", "b\\"},
        {"C:\\a\\b\\", true, "C:", "\\a\\b\\", ""},
        {"C:x", true, "C:", "", "x"},
        {"\\\\srv\\share\\dir\\f.txt", true, "\\\\srv\\share", "\\dir\\", "f.txt"},
        {"\\\\?\\C:\\f", true, "\\\\?\\C:", "\\", "f"},
        {"\\\\表\\表\\表\\予定表", false, "\\\\表\\表", "\\表\\", "予定表\\"},
    };
    for (const auto& row : rows) {
        char root[MAX_PATH], directory[MAX_PATH], last[MAX_PATH], joined[MAX_PATH];
        SplitPath(row.path.c_str(), root, directory, last, row.namesFile);
        EXPECT_EQ(std::tie(row.root, row.directory, row.last), std::tie(root, directory, last));
        MakePathParts(joined, root, directory, last, row.namesFile);
        EXPECT_EQ(joined, row.root + row.directory + row.last);

        wchar_t wideLast[MAX_PATH];
        SplitPathW(ToWide(row.path).c_str(), nullptr, nullptr, wideLast, row.namesFile);
        EXPECT_EQ(wideLast, ToWide(row.last));
    }
}

TEST(Paths, PartsMeetAtOneBackslash) {
    char path[MAX_PATH];
    EXPECT_EQ(MakeFilePath(path, "C:\\", "\\表", "f"), 7);
    EXPECT_STREQ(path, "C:\\表\\f");
    MakeFolderPath(path, nullptr, "a\\", "\\b");
    EXPECT_STREQ(path, "a\\b\\");
}

TEST(Paths, ExtensionsBelongToTheLastPart) {
    EXPECT_STREQ(FindExtension("dir.v1\\file"), "");
    EXPECT_STREQ(FindExtension("a.b.表"), "表");
    EXPECT_STREQ(FindExtensionW(L"a.b.c"), L"c");
    EXPECT_EQ(FindExtension("a.b\\"), nullptr);
}

TEST(Paths, Relative) {
    const char* const rows[][3] = {
        {"\\a\\b\\c", "\\a\\x\\y", "..\\..\\x\\y"},
        {"\\a\\b\\", "\\a\\b\\z", "z"},
        {"\\a\\b", "\\a\\b\\z", "z"},
        {"\\a\\b", "\\a\\bc\\x", "..\\bc\\x"},
        {"\\a\\b", "\\a\\b", ""},
        {"\\表a", "\\表b", "..\\表b"},
        {"\\a\\b\\c\\", "\\a", "..\\..\\..\\a"},
    };
    char text[MAX_PATH];
    for (const auto& [folder, path, expected] : rows) {
        EXPECT_TRUE(MakeRelativePath(folder, path, text));
        EXPECT_STREQ(text, expected);
    }
    EXPECT_FALSE(MakeRelativePath("C:\\a", "\\a", text));
    EXPECT_FALSE(MakeRelativePath("\\a", "\\\\srv\\a", text));
    EXPECT_EQ(MakeRelativePathLen("\\a", "\\b", nullptr, 4), 5u);
}

TEST(Paths, Absolute) {
    const wchar_t* const rows[][3] = {
        {L"C:\\表", L"x\\..\\y", L"C:\\表\\y"},
        {L"C:\\a\\", L"c:x", L"C:\\a\\x"},
        {L"C:\\a", L"Q:x", L"Q:\\x"},
        {L"C:\\a", L"\\x\\..", L"\\x\\.."},
    };
    wchar_t text[MAX_PATH];
    for (const auto& [base, path, expected] : rows) {
        EXPECT_TRUE(MakeAbsolutePathW(base, path, text));
        EXPECT_STREQ(text, expected);
    }
    DWORD capacity = 6;
    EXPECT_FALSE(GetFullPathW(L"C:\\a\\b", text, &capacity));
    EXPECT_EQ(capacity, 7u);
    EXPECT_FALSE(MakeAbsolutePathW(L"C:\\", std::wstring(MAX_PATH, L'x').c_str(), text));
}

}  // namespace
}  // namespace syslayer
