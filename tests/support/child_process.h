// A program started by a test. It is killed when its owner goes, so a failed test leaves nothing running.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "classlib/owners.h"

namespace test {

inline constexpr DWORD kPatienceMs = 60'000;

/// The exit code of a process; nothing when it still runs after `timeoutMs`.
std::optional<DWORD> WaitForExitCode(HANDLE process, DWORD timeoutMs);

class ChildProcess {
public:
    /// Starts `program`, a path or a name on the search path. Its output goes to `output` when one is given.
    explicit ChildProcess(const std::filesystem::path& program, const std::wstring& arguments = {},
                          HANDLE output = nullptr);
    ~ChildProcess() { Kill(); }

    std::optional<DWORD> Wait(DWORD timeoutMs = kPatienceMs) const {
        return WaitForExitCode(handle(), timeoutMs);
    }
    void Kill();

    DWORD id() const { return GetProcessId(process_.get()); }
    HANDLE handle() const { return process_.get(); }

private:
    classlib::UniqueHandle process_;
};

struct ProgramResult {
    std::optional<DWORD> exitCode;
    std::string output;
};

/// Runs a program to its end and collects what it printed.
ProgramResult RunProgram(const std::filesystem::path& program, const std::wstring& arguments = {});

/// Polls until `condition` holds. False when it still does not after `kPatienceMs`.
template <typename Condition>
bool Eventually(Condition condition) {
    constexpr DWORD kPollMs = 10;
    for (const DWORD start = GetTickCount(); GetTickCount() - start < kPatienceMs; Sleep(kPollMs)) {
        if (condition()) return true;
    }
    return false;
}

}  // namespace test
