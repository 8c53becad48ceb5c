// The word processor's end of the style-image server: the object, created by its programmatic id, and the
// process that COM has started for it. The process is killed if it outlives its client.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "classlib/com_ptr.h"
#include "classlib/owners.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace test {

/// Starts the server without arguments. True when it has ended by itself.
bool RegisterServer(const std::filesystem::path& program = BuiltFile("R26VSKI.EXE"));

/// The hidden top-level windows with that title, of all processes.
std::vector<HWND> HiddenWindows(const char* title);

class ServerClient {
public:
    ServerClient();
    ~ServerClient();

    void StartCreateAutoStyleImage(LONG first, LONG last, LONG kind) { Call(1, {first, last, kind}); }
    void CreateAutoStyleImage(LONG setNumber, LONG kind) { Call(2, {setNumber, kind}); }
    void SetPriorityTopSetNo(LONG setNumber, LONG kind) { Call(3, {setNumber, kind}); }
    void SetFolderPath(const std::filesystem::path& folder);
    void SetTargetHwnd(LONG window) { Call(5, {window}); }

    IDispatch* object() const { return object_.get(); }
    void Release() { object_.reset(); }

    HWND workFrame() const { return workFrame_; }
    HWND MainFrame() const;
    HANDLE process() const { return process_.get(); }
    /// The exit code; nothing when the process still runs after `timeoutMs`.
    std::optional<DWORD> WaitForExit(DWORD timeoutMs = kPatienceMs) const;

private:
    void Call(DISPID id, std::initializer_list<LONG> numbers);
    void Invoke(DISPID id, std::vector<VARIANT> lastToFirst);

    classlib::ComPtr<IDispatch> object_;
    HWND workFrame_ = nullptr;
    classlib::UniqueHandle process_;
};

}  // namespace test
