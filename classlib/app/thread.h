// A thread with a message loop. Its life is `InitInstance`, `Run` when that answered TRUE, and
// `ExitInstance`. The application is the first such thread; `BeginThread` starts another, whose object
// belongs to the caller and has to outlive the thread.
#pragma once

#include <atomic>
#include <memory>

#include "classlib/owners.h"
#include "classlib/ui/message_map.h"

namespace classlib {

class CWnd;

class CWinThread : public CMessageTarget {
public:
    CWinThread() = default;
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;
    virtual ~CWinThread() = default;

    /// The object whose life the calling thread is running, if any.
    static CWinThread* Current();

    /// Starts the thread and waits until its `InitInstance` has answered, so that whatever that sets up can
    /// be used at once. False when the system refuses the thread.
    bool Start();
    /// Waits for the end of a thread that was started. False when the time runs out.
    bool WaitForEnd(DWORD milliseconds = INFINITE) const;

    virtual BOOL InitInstance() { return TRUE; }
    /// The message loop.
    virtual void Run();
    virtual int ExitInstance() { return exitCode_; }

    CWnd* mainWindow() const { return mainWindow_; }
    void SetMainWindow(CWnd* window);
    /// The handle that the main window had when it was set. Other threads may ask for this, whereas the
    /// object could go while they use it.
    HWND mainWindowHandle() const { return mainWindowHandle_; }

protected:
    /// Runs the whole life on the calling thread and answers the exit code.
    int Live() noexcept;

private:
    static unsigned __stdcall ThreadRoutine(void* object) noexcept;

    CWnd* mainWindow_ = nullptr;
    std::atomic<HWND> mainWindowHandle_ = nullptr;
    UniqueHandle initialised_;
    UniqueHandle thread_;
    int exitCode_ = 0;
};

/// Null when the thread cannot be started.
template <std::derived_from<CWinThread> Thread>
std::unique_ptr<Thread> BeginThread() {
    auto thread = std::make_unique<Thread>();
    return thread->Start() ? std::move(thread) : nullptr;
}

}  // namespace classlib
