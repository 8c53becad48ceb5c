// The frame and the view of the server's document, which are never shown. Being the main window, the frame
// learns of the end of the session, and passes that on to the client.
#pragma once

#include "classlib/app/frame_window.h"

namespace styleimage::server {

class CMainFrame final : public classlib::CFrameWnd {
    std::span<const classlib::MessageEntry> MessageMap() const override;
    BOOL OnQueryEndSession();
};

class CRivoVSKIView final : public classlib::CView {
    void OnDraw(HDC) override {}
};

}  // namespace styleimage::server
