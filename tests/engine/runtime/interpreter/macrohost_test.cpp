/*
 * Runs the built macrohost.exe as a child process on a macro file that is rewritten for each case,
 * and compares what it prints and its exit code, 0 for a result and 1 for an error.
 */
#include <gtest/gtest.h>

#include "tests/support/child_process.h"
#include "tests/support/macro/macro_runner.h"
#include "tests/support/temp_folder.h"

namespace test {
namespace {

TEST(MacroHost, PrintsTheResultOrThePlaceOfTheError) {
    const struct {
        const wchar_t* options;
        const wchar_t* statement;
        const wchar_t* output;
        DWORD exitCode;
    } kCases[] = {
        {L"", L"Main = \"答え\" & 6 * 7", L"答え42\r\n", 0},
        {L"", L"Main = (1", L"error 122 line 2 column 10\r\n", 1},
        {L"--via-image ", L"Main = 1 DIV %zero", L"error 47 line 2 column 10\r\n", 1},
    };
    const TempFolder folder;
    const std::filesystem::path file = folder / "main.mac";
    for (const auto& [options, statement, output, exitCode] : kCases) {
        WriteBytes(file, "PUBLIC FUNCTION Main()\n" + ToUtf8(statement) + "\nEND FUNCTION\n");
        // The options are joined straight to the quoted path, so any that are given must end in a
        // space.
        const ProgramResult run =
            RunProgram(BuiltFile("macrohost.exe"), options + (L'"' + file.wstring() + L'"'));
        EXPECT_EQ(FromUtf8(run.output), output);
        EXPECT_EQ(run.exitCode, exitCode);
    }
}

}  // namespace
}  // namespace test
