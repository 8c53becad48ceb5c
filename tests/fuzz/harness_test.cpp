// A run without findings means something only if the harness would have seen one.
#include <gtest/gtest.h>

#include "tests/fuzz/harness/findings.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace test {
namespace {

ProgramResult Commit(const std::string& fault) {
    return RunProgram(BuiltFile("faulty_reader.exe"), {fault.begin(), fault.end()});
}

TEST(FuzzHarness, LetsASoundReaderPass) {
    EXPECT_EQ(Commit("none").exitCode, 0u);
}

TEST(FuzzHarness, ReportsEachKindOfFaultAndSavesTheInput) {
    const std::pair<std::string, std::string> kRows[] = {
        {"hidden-fault", "hardware fault C0000005"},
        {"small-overrun", "heap damage: a write beside a block"},
        {"write-to-freed", "heap damage: a write to a freed block"},
        {"system-overrun", "heap damage: a heap of the system"},
        {"leak", "a leak\r"},
        {"leak-when-starved", "a leak when an allocation fails"},
        {"handle-leak", "a leak\r"},
        {"internal-error", "the internal error"},
        {"abort", "abort"},
        {"hang", "hang"},
    };
    for (const auto& [fault, finding] : kRows) {
        const auto [exitCode, output] = Commit(fault);
        EXPECT_EQ(exitCode, fuzz::kFindingExitCode) << fault;
        EXPECT_NE(output.find("FINDING: " + finding), output.npos) << fault << ": " << output;
        const char* saved = fault == "leak-when-starved" ? "faulty-0-2.input" : "faulty-0-0.input";
        EXPECT_EQ(ReadBytes(saved), fault);
        std::filesystem::remove(saved);
    }
}

}  // namespace
}  // namespace test
