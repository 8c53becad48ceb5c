#include <gtest/gtest.h>

#include <set>

#include "classlib/win32.h"
#include "standins/qvmisc32/qvmisc32.h"
#include "tests/support/temp_folder.h"

namespace test {
namespace {

/// The ordinals of a loaded DLL, which must export no names.
std::set<int> OrdinalsOf(const wchar_t* dll) {
    const HMODULE module = GetModuleHandleW(dll);
    const auto* image = reinterpret_cast<const BYTE*>(module);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        image + reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        image + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
    EXPECT_EQ(exports->NumberOfNames, 0u);

    std::set<int> ordinals;
    for (DWORD ordinal = exports->Base; ordinal < exports->Base + exports->NumberOfFunctions; ++ordinal) {
        if (GetProcAddress(module, MAKEINTRESOURCEA(ordinal))) ordinals.insert(ordinal);
    }
    return ordinals;
}

TEST(Dlls, ExportExactlyTheirOrdinals) {
    EXPECT_EQ(OrdinalsOf(L"qvlaz.dll"),
              (std::set{485, 484, 377, 378, 379, 162, 449, 450, 447, 452, 156, 154, 248,
                        323, 307, 159, 160, 396, 70,  315, 279, 498, 286, 352, 306, 240,
                        362, 339, 337, 409, 524, 48,  305, 354, 324, 325, 120, 489}));
    EXPECT_EQ(OrdinalsOf(L"qvmisc32.dll"), (std::set{16, 244, 216, 253, 184, 355}));
}

TEST(TextDll, ConvertsAndTerminatesWithinTheBuffer) {
    const struct {
        const char* source;
        int length, capacity, written;
        const wchar_t* text;
    } rows[] = {
        {"文書ﾀ", -1, 4, 4, L"文書ﾀ"}, {"文書ﾀ", -1, 3, 0, L""}, {"文書ﾀ", 4, 3, 3, L"文書"},
        {"", -1, 1, 1, L""},           {"abc", -1, 1, 0, L""},
    };
    for (const auto& [source, length, capacity, written, text] : rows) {
        SCOPED_TRACE(testing::Message() << "length " << length << ", capacity " << capacity);
        std::wstring buffer(8, L'#');
        EXPECT_EQ(qvmisc::AnsiToUnicode(source, length, buffer.data(), capacity, 0), written);
        EXPECT_STREQ(buffer.c_str(), text);
        EXPECT_EQ(buffer[capacity], L'#');
    }
}

TEST(TextDll, OnlyTheComparisonOfUnitsGoesPastANul) {
    EXPECT_LT(qvmisc::CompareUnits(L"a\0b", L"a\0c", 3), 0);
    EXPECT_EQ(qvmisc::CompareTextPrefixes(L"a\0b", L"a\0c", 3), 0);
    EXPECT_EQ(qvmisc::CompareTextPrefixes(L"abc", L"abd", 2), 0);
}

TEST(TextDll, PreparesNestedFoldersUnlessAFileIsInTheWay) {
    const TempFolder root;
    const std::filesystem::path folder = root / L"設定\\Suspend\\";
    EXPECT_TRUE(qvmisc::PrepareFolder(folder.c_str()));
    EXPECT_TRUE(is_directory(folder));
    EXPECT_TRUE(qvmisc::PrepareFolder(folder.c_str()));

    WriteBytes(root / L"file", "x");
    EXPECT_FALSE(qvmisc::PrepareFolder((root / L"file").c_str()));
}

}  // namespace
}  // namespace test
