#include <gtest/gtest.h>

#include "syslayer/files/captured_error.h"
#include "syslayer/files/named_file.h"
#include "syslayer/files/open_file.h"
#include "syslayer/files/scratch_pool.h"
#include "syslayer/files/system_names.h"
#include "tests/support/temp_folder.h"

namespace syslayer {
namespace {

using namespace test;

std::vector<ScratchBuffer> TakeAllScratchBuffers() {
    std::vector<ScratchBuffer> taken;
    while (char* buffer = AcquireScratchBuffer(1000)) taken.emplace_back(buffer);
    return taken;
}

class Files : public testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(TakeAllScratchBuffers().size(), 16u) << "a buffer was not given back";
    }

    TempFolder folder_;
};

TEST_F(Files, AnExhaustedPoolFailsTheWideForms) {
    std::vector<ScratchBuffer> taken = TakeAllScratchBuffers();
    EXPECT_EQ(GetAttributesW(folder_.path().c_str()), INVALID_FILE_ATTRIBUTES);

    const char* released = taken.back().get();
    taken.pop_back();
    EXPECT_FALSE(ReleaseScratchBuffer(released));
    EXPECT_EQ(ScratchBuffer{AcquireScratchBuffer(500)}.get(), released);
    EXPECT_NE(GetAttributesW(folder_.path().c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(MoveFileDataW(L"needs", L"two"));
}

TEST_F(Files, WideFormsCarryJapaneseNames) {
    const std::filesystem::path name = folder_ / L"予定表.txt";
    const HANDLE file = OpenFileW(name.c_str(), GENERIC_WRITE, 0, CREATE_NEW, 0);
    DWORD count = 5, handleFlags = 0;
    EXPECT_EQ(WriteFileData(file, "hello", &count), 5);
    EXPECT_EQ(SeekFile(file, -1, FILE_END), 4u);
    EXPECT_TRUE(TruncateFile(file));
    EXPECT_TRUE(GetHandleInformation(file, &handleFlags) && (handleFlags & HANDLE_FLAG_INHERIT));
    EXPECT_EQ(ReadFileData(file, &handleFlags, &(count = 1)), -1);
    EXPECT_EQ(GetCapturedError(), DWORD{ERROR_ACCESS_DENIED});
    EXPECT_TRUE(CloseFile(file));

    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstW((folder_ / L"*.txt").c_str(), &found);
    EXPECT_STREQ(found.cFileName, L"予定表.txt");
    EXPECT_EQ(found.nFileSizeLow, 4u);
    EXPECT_FALSE(FindNextW(search, &found));
    EXPECT_TRUE(FindCloseHandle(search));

    wchar_t path[MAX_PATH];
    const DWORD length = name.native().size();
    EXPECT_EQ(SearchFilePathW(folder_.path().c_str(), L"予定表.txt", length, path), length + 1);
    EXPECT_EQ(SearchFilePathW(folder_.path().c_str(), L"予定表.txt", length + 1, path), length);
    EXPECT_EQ(path, name.native());

    EXPECT_TRUE(IsRegularFileW(name.c_str()));
    EXPECT_FALSE(IsRegularFileW(folder_.path().c_str()));
    EXPECT_TRUE(CreateTempFileNameInW(folder_.path().c_str(), L"tmp", 0, path));
    EXPECT_FALSE(CopyFileDataW(name.c_str(), path, TRUE));
    EXPECT_EQ(GetCapturedError(), DWORD{ERROR_FILE_EXISTS});
}

TEST_F(Files, ALeadingSpaceFailsWithoutAnError) {
    SetCapturedError(1234);
    EXPECT_EQ(GetAttributes(" x"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetCapturedError(), 1234u);
}

TEST_F(Files, AModulePathIsWholeOrNothing) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModulePathW(nullptr, path, MAX_PATH);
    EXPECT_TRUE(std::wstring_view(path, length).ends_with(L"syslayer_tests.exe"));
    EXPECT_EQ(GetModulePathW(nullptr, path, length), 0u);
}

}  // namespace
}  // namespace syslayer
