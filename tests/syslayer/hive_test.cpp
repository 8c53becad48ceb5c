#include <gtest/gtest.h>

#include "syslayer/hive/hive_reader.h"
#include "syslayer/hive/hive_writer.h"
#include "syslayer/registry/key_tree.h"
#include "tests/support/private_registry.h"
#include "tests/support/registry_tree.h"
#include "tests/support/temp_folder.h"

namespace syslayer {
namespace {

using namespace test;
using classlib::UniqueHandle;
using classlib::UniqueKey;

const HKEY kUser = HKEY_CURRENT_USER;

class Hive : public testing::Test {
protected:
    UniqueHandle Open(DWORD access, DWORD disposition) {
        return UniqueHandle{CreateFileW(file_.c_str(), access, 0, nullptr, disposition, 0, nullptr)};
    }

    std::string Save(const char* name = nullptr) {
        const UniqueKey key{OpenRegKey(kUser, "From", kOpenCreate)};
        EXPECT_EQ(SaveKeyTree(Open(GENERIC_WRITE, CREATE_ALWAYS).get(), key.get(), name), S_OK);
        return ReadBytes(file_);
    }

    HRESULT Load(std::string_view bytes) {
        WriteBytes(file_, bytes);
        DeleteRegKeyTree(kUser, "To");
        const UniqueKey key{OpenRegKey(kUser, "To", kOpenCreate)};
        const UniqueHandle file = Open(GENERIC_READ, OPEN_EXISTING);
        const HRESULT result = LoadKeyTree(file.get(), key.get());
        positionAfterLoad_ = SetFilePointer(file.get(), 0, nullptr, FILE_CURRENT);
        return result;
    }

    PrivateRegistry registry_;
    TempFolder folder_;
    std::filesystem::path file_ = folder_ / "hive";
    DWORD positionAfterLoad_ = 0;
};

TEST_F(Hive, IsWrittenWordForWord) {
    EXPECT_EQ(Save(), Words({1, 6, 0, 4, 5, 2, 0, 3}));
    PutValue(kUser, L"From\\A", L"V", Dword(5));
    const std::string keyA = Words({1, 6, 1}) + "A" + Words({4, 7, 4, 1}) + "V" + Words({4, 5, 5, 2, 0, 3});
    EXPECT_EQ(Save(), Words({1, 6, 0, 4, 5, 2, 1}) + keyA + Words({3, 8}));
    EXPECT_EQ(Save("R"), Words({1, 6, 1}) + "R" + Words({4, 5, 2, 1}) + keyA + Words({3}));
}

TEST_F(Hive, CarriesATreeLargerThanItsBuffer) {
    PutValue(kUser, L"From\\Big", L"blob", Binary(std::string(3 * kHiveBufferSize + 1, 'x')));
    PutValue(kUser, L"From\\OnlyDefault", L"", Text(L"既定"));
    PutValue(kUser, L"From\\表\\Empty", L"nothing", Binary(""));
    const std::string bytes = Save();
    ASSERT_EQ(Load(bytes), S_OK);
    EXPECT_EQ(ReadTree(kUser, L"To"), ReadTree(kUser, L"From"));
    EXPECT_EQ(positionAfterLoad_, bytes.size() - sizeof(DWORD));
}

TEST_F(Hive, EveryTruncationFails) {
    PutValue(kUser, L"From", L"text", Text(L"abc"));
    PutValue(kUser, L"From\\A\\B", L"V", Dword(3));
    const std::string bytes = Save("Root");
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_EQ(Load(bytes.substr(0, length)), E_FAIL) << length;
    EXPECT_EQ(Load(bytes), S_OK);
}

TEST_F(Hive, SkipsWhatItCannotUse) {
    EXPECT_EQ(Load(Words({8})), S_OK);
    const std::string refused = Words({7, 4, 40'000}) + std::string(40'000, 'n') + Words({4, 1});
    const std::string good = Words({7, 4, 1}) + "V" + Words({4, 9});
    EXPECT_EQ(Load(Words({1, 6, 0, 4, 99, 0xFFFFFFFF}) + refused + good + Words({5, 2, 0, 3})), S_OK);
    EXPECT_EQ(ReadTree(kUser, L"To"), (RegTree{{L":V", Dword(9)}}));
}

TEST_F(Hive, RefusesHugeLengthsAndEndlessNesting) {
    EXPECT_EQ(Load(Words({1, 6, 0xFFFFFFFF, 4, 5})), E_FAIL);
    EXPECT_EQ(Load(Words({1, 6, 0, 4, 7, 3, 0, 0x7FFFFFF0, 5})), E_FAIL);
    EXPECT_EQ(Load(Words({1, 6, 0, 4, 5, 2, 0xFFFFFFFE, 3})), E_FAIL);

    const auto nested = [](int depth) {
        std::string bytes = Words({1, 6, 0, 4, 5, 2, 0, 3});
        while (depth-- > 0) bytes = Words({1, 6, 0, 4, 5, 2, 1}) + bytes + Words({3});
        return bytes;
    };
    EXPECT_EQ(Load(nested(512)), S_OK);
    EXPECT_EQ(Load(nested(513)), E_FAIL);

    std::string path = "k";
    for (int level = 0; level < 600; ++level) path += "\\k";
    EXPECT_EQ(Load(Words({1, 6, path.size()}) + path + Words({4, 5, 2, 0, 3})), E_FAIL);
}

TEST_F(Hive, MakesNoKeyThatCannotBeDeleted) {
    EXPECT_EQ(Load(Words({1, 6, 1}) + "\x95" + Words({4, 5, 2, 0, 3})), E_FAIL);
    EXPECT_EQ(DeleteRegKeyTree(kUser, "To"), S_OK);
}

TEST_F(Hive, AFailedWriteFailsTheSave) {
    EXPECT_EQ(SaveKeyTree(Open(GENERIC_READ, CREATE_ALWAYS).get(), kUser, nullptr), E_FAIL);
}

}  // namespace
}  // namespace syslayer
