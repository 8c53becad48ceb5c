// A top-level window, created hidden, that may hold the view of a document. When the frame is its thread's
// main window, its destruction ends the thread's message loop. The four handlers below run unless the map of
// a derived class binds their messages, whose handlers then call them.
#pragma once

#include <memory>

#include "classlib/ui/view.h"

namespace classlib {

class CDocument;

class CFrameWnd : public CWnd {
public:
    /// The view is created together with the frame's window. The document must outlive that window.
    void SetContent(CDocument& document, std::unique_ptr<CView> view);

    bool Create(const char* title, DWORD style);
    /// Creates an overlapped window with the menu and the icon that the resources hold under `resourceId`.
    bool LoadFrame(UINT resourceId, const char* title);

protected:
    static constexpr int kCreationFailed = -1;

    int OnCreate();
    BOOL OnQueryEndSession();
    void OnClose();
    void OnDestroy();

    LRESULT OnUnmapped(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool CanClose() const;

    CDocument* document_ = nullptr;
    std::unique_ptr<CView> view_;
};

}  // namespace classlib
