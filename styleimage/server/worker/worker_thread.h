// The thread that renders, at a priority below the word processor's own. It is an apartment of its own, and
// its main window is the work frame. The frame's object belongs to the thread's object, so the main thread
// can use it safely whatever has become of the window.
#pragma once

#include "classlib/app/thread.h"
#include "classlib/ole/ole_session.h"
#include "styleimage/server/worker/work_frame.h"

namespace styleimage::server {

class CWorkerThread final : public classlib::CWinThread {
public:
    /// Null while the frame has no window.
    CWorkFrame* GetFrame() { return frame_.handle() ? &frame_ : nullptr; }

    /// For the main thread: closes the frame and waits, however long it takes, until the thread has ended.
    bool StopWorker();

private:
    BOOL InitInstance() override;
    void Run() override;
    int ExitInstance() override;

    classlib::OleSession ole_;
    CWorkFrame frame_;
};

}  // namespace styleimage::server
