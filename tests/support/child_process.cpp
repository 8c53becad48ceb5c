/*
 * Starts programs, waits for them with a time limit and ends them. RunProgram combines these steps
 * and sends the output through a temporary file, which is read once the process is gone.
 */
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace test {

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::wstring& arguments,
                           HANDLE output) {
    // The quotes hold a path with spaces together. The string is not const because CreateProcessW
    // may write to the command line.
    std::wstring commandLine = L'"' + program.native() + L'"';
    if (!arguments.empty()) commandLine += L' ' + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (output) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = startup.hStdError = output;
    }
    PROCESS_INFORMATION started{};
    EXPECT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, output != nullptr, 0, nullptr,
                               nullptr, &startup, &started))
        << program << ": error " << GetLastError();
    process_.reset(started.hProcess);
    const classlib::UniqueHandle thread{started.hThread};
}

std::optional<DWORD> WaitForExitCode(HANDLE process, DWORD timeoutMs) {
    DWORD exitCode = 0;
    // The code is read only after the process has ended; a running one would report STILL_ACTIVE,
    // 259, as if it were its exit code.
    if (WaitForSingleObject(process, timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
    GetExitCodeProcess(process, &exitCode);
    return exitCode;
}

void ChildProcess::Kill() {
    // Termination is only started by the call, so the wait makes sure that the process is gone.
    // For one that has already ended the call fails, and there is nothing to wait for.
    if (TerminateProcess(process_.get(), ERROR_PROCESS_ABORTED)) Wait();
}

ProgramResult RunProgram(const std::filesystem::path& program, const std::wstring& arguments) {
    const TempFolder folder;
    const std::filesystem::path log = folder / "output";
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const classlib::UniqueHandle output{CreateFileW(
        log.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, CREATE_NEW, 0, nullptr)};
    // The temporary ChildProcess dies with this statement, so a program that ran out of time is
    // killed before its log is read.
    const std::optional<DWORD> exitCode = ChildProcess(program, arguments, output.get()).Wait();
    return {exitCode, ReadBytes(log)};
}

}  // namespace test
