/*
 * Runs the life of a thread object, either on the calling thread through Live or on a new one
 * through Start. While Live runs, a thread-local pointer leads code on that thread to its object.
 */
#include "classlib/app/thread.h"

#include <process.h>

#include "classlib/exception.h"
#include "classlib/scope_exit.h"
#include "classlib/ui/window.h"

namespace classlib {
namespace {

constexpr int kExitAfterException = -1;

thread_local CWinThread* currentThread = nullptr;

}  // namespace

CWinThread* CWinThread::Current() {
    return currentThread;
}

bool CWinThread::Start() {
    initialised_.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!initialised_) return false;
    thread_.reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, ThreadRoutine, this, 0, nullptr)));
    if (!thread_) return false;
    // The event is set only when InitInstance answers TRUE. Waiting for the thread as well keeps
    // Start from hanging when it refuses or throws; Start answers true even then.
    const HANDLE readyOrEnded[] = {initialised_.get(), thread_.get()};
    WaitForMultipleObjects(std::size(readyOrEnded), readyOrEnded, FALSE, INFINITE);
    return true;
}

bool CWinThread::WaitForEnd(DWORD milliseconds) const {
    return WaitForSingleObject(thread_.get(), milliseconds) == WAIT_OBJECT_0;
}

void CWinThread::SetMainWindow(CWnd* window) {
    mainWindow_ = window;
    mainWindowHandle_ = window ? window->handle() : nullptr;
}

void CWinThread::Run() {
    MSG message{};
    // Stops at WM_QUIT, which gives 0, and also at an error, which gives -1.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    exitCode_ = static_cast<int>(message.wParam);
}

int CWinThread::Live() noexcept {
    const ScopedValue running(currentThread, this);
    const bool orderly = CatchAll(false, [this] {
        // A refusal is not an error: the loop is skipped, and ExitInstance still supplies the exit
        // code.
        if (!InitInstance()) return true;
        // There is no event when the life runs without Start, as the application's does.
        if (initialised_) SetEvent(initialised_.get());
        Run();
        return true;
    });
    // Also after an exception: whatever was started has to be stopped.
    const int exitCode = CatchAll(kExitAfterException, [this] { return ExitInstance(); });
    return orderly ? exitCode : kExitAfterException;
}

unsigned __stdcall CWinThread::ThreadRoutine(void* object) noexcept {
    return static_cast<CWinThread*>(object)->Live();
}

}  // namespace classlib
