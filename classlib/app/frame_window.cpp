/*
 * Connects a top-level window with its document and its thread. Closing and the end of the session
 * both ask the document through CanClose, and OnUnmapped leads the four messages to their
 * handlers.
 */
#include "classlib/app/frame_window.h"

#include "classlib/app/document.h"
#include "classlib/app/thread.h"

namespace classlib {

void CFrameWnd::SetContent(CDocument& document, std::unique_ptr<CView> view) {
    document_ = &document;
    view_ = std::move(view);
}

bool CFrameWnd::Create(const char* title, DWORD style) {
    return CreatePlainWindow({.title = title, .style = style});
}

bool CFrameWnd::LoadFrame(UINT resourceId, const char* title) {
    const HINSTANCE program = GetModuleHandleA(nullptr);
    const char* const name = MAKEINTRESOURCEA(resourceId);
    // The view is created inside this call, through WM_CREATE, so a view that fails makes the
    // frame fail too.
    if (!Create(title, WS_OVERLAPPEDWINDOW)) return false;
    SetMenu(handle(), LoadMenuA(program, name));
    SendMessageA(handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(LoadIconA(program, name)));
    return true;
}

int CFrameWnd::OnCreate() {
    if (Default() == kCreationFailed) return kCreationFailed;
    // A frame without a view is a success. Answering -1 to WM_CREATE makes the system destroy the
    // window.
    return !view_ || view_->Create(handle()) ? 0 : kCreationFailed;
}

BOOL CFrameWnd::OnQueryEndSession() {
    return CanClose();
}

void CFrameWnd::OnClose() {
    if (CanClose()) Destroy();
}

void CFrameWnd::OnDestroy() {
    CWinThread* const thread = CWinThread::Current();
    // Other frames may go without ending the loop. The thread's pointer is cleared so that it does
    // not outlast the window.
    if (thread && thread->mainWindow() == this) {
        thread->SetMainWindow(nullptr);
        PostQuitMessage(0);
    }
    Default();
}

LRESULT CFrameWnd::OnUnmapped(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: return OnCreate();
        case WM_QUERYENDSESSION: return OnQueryEndSession();
        case WM_CLOSE: OnClose(); return 0;
        case WM_DESTROY: OnDestroy(); return 0;
        default: return CWnd::OnUnmapped(message, wParam, lParam);
    }
}

bool CFrameWnd::CanClose() const {
    return !document_ || document_->SaveModified();
}

}  // namespace classlib
