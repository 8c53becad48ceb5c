#include "classlib/ui/view.h"

#include "classlib/scope_exit.h"

namespace classlib {

bool CView::Create(HWND frame) {
    RECT client{};
    GetClientRect(frame, &client);
    return CreatePlainWindow({.style = WS_CHILD | WS_VISIBLE,
                              .x = 0,
                              .y = 0,
                              .width = client.right,
                              .height = client.bottom,
                              .parent = frame});
}

LRESULT CView::OnUnmapped(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return CWnd::OnUnmapped(message, wParam, lParam);
    PAINTSTRUCT painting;
    const HDC dc = BeginPaint(handle(), &painting);
    const ScopeExit end([&] { EndPaint(handle(), &painting); });
    OnDraw(dc);
    return 0;
}

}  // namespace classlib
