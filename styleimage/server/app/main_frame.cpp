#include "styleimage/server/app/main_frame.h"

#include "styleimage/server/app/server_app.h"

namespace styleimage::server {
namespace {

const UINT endSessionMessage = RegisterWindowMessageA("corvantics.rivovski.endsession");

}  // namespace

std::span<const classlib::MessageEntry> CMainFrame::MessageMap() const {
    static constexpr classlib::MessageEntry kMap[] = {
        classlib::OnMessage<&CMainFrame::OnQueryEndSession>(WM_QUERYENDSESSION),
    };
    return kMap;
}

BOOL CMainFrame::OnQueryEndSession() {
    if (!CFrameWnd::OnQueryEndSession()) return FALSE;
    if (CWorkFrame* const frame = GetAppWorkFrame()) {
        frame->DrainWorkMessages();
        if (const HWND target = frame->LiveTarget()) SendMessageA(target, endSessionMessage, 0, 0);
    }
    return TRUE;
}

}  // namespace styleimage::server
