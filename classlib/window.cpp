#include "classlib/window.h"

#include <commctrl.h>

#include "classlib/application.h"
#include "classlib/exception.h"
#include "classlib/scope_exit.h"

namespace classlib {
namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

thread_local CWnd::Message CWnd::current_;

CWnd* CWnd::FromHandle(HWND window) {
    DWORD_PTR object = 0;
    return GetWindowSubclass(window, Receive, kSubclassId, &object) ? reinterpret_cast<CWnd*>(object)
                                                                    : nullptr;
}

bool CWnd::Attach(HWND window) {
    if (!SetWindowSubclass(window, Receive, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) return false;
    handle_ = window;
    return true;
}

void CWnd::Detach() {
    if (handle_) RemoveWindowSubclass(std::exchange(handle_, nullptr), Receive, kSubclassId);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const auto result = RouteMessage(message, wParam, lParam)) return *result;
    if (message == WM_COMMAND && CWinApp::Current()) {
        if (const auto result = CWinApp::Current()->RouteMessage(message, wParam, lParam)) return *result;
    }
    if (message == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (CWnd* control = FromHandle(item.hwndItem)) {
            control->DrawItem(item);
            return TRUE;
        }
    }
    return Default();
}

LRESULT CWnd::Default() {
    return DefSubclassProc(handle_, current_.id, current_.wParam, current_.lParam);
}

LRESULT CALLBACK CWnd::Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR object) noexcept {
    CWnd& self = *reinterpret_cast<CWnd*>(object);
    if (message == WM_NCDESTROY) {
        self.Detach();
        return DefSubclassProc(window, message, wParam, lParam);
    }
    const ScopedValue handling(current_, Message{message, wParam, lParam});
    return CatchAll(LRESULT{0}, [&] { return self.WindowProc(message, wParam, lParam); });
}

}  // namespace classlib
