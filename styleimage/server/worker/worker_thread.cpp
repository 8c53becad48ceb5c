#include "styleimage/server/worker/worker_thread.h"

namespace styleimage::server {
namespace {

constexpr char kFrameTitle[] = "RIVOVSKI";

}  // namespace

bool CWorkerThread::StopWorker() {
    if (const HWND frame = frame_.handle()) SendMessageA(frame, WM_CLOSE, 0, 0);
    return WaitForEnd();
}

BOOL CWorkerThread::InitInstance() {
    if (!ole_.Begin() || !frame_.Create(kFrameTitle, WS_OVERLAPPEDWINDOW)) return FALSE;
    SetMainWindow(&frame_);
    return TRUE;
}

void CWorkerThread::Run() {
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
    CWinThread::Run();
}

int CWorkerThread::ExitInstance() {
    // The frame is still there when something else has ended the loop, and its controls must go before OLE.
    frame_.Destroy();
    ole_.End();
    return CWinThread::ExitInstance();
}

}  // namespace styleimage::server
