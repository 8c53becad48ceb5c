// The child window that fills a frame and draws its document.
#pragma once

#include "classlib/ui/window.h"

namespace classlib {

class CView : public CWnd {
public:
    bool Create(HWND frame);

protected:
    virtual void OnDraw(HDC dc) = 0;

    LRESULT OnUnmapped(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace classlib
