#include "classlib/ui/window.h"

#include <commctrl.h>

#include "classlib/app/application.h"
#include "classlib/exception.h"
#include "classlib/scope_exit.h"

namespace classlib {
namespace {

constexpr UINT_PTR kSubclassId = 1;
constexpr char kPlainWindowClass[] = "CorvanticsWindow";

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
    if (handle_) RemoveWindowSubclass(handle_.exchange(nullptr), Receive, kSubclassId);
}

void CWnd::Destroy() {
    if (handle_) DestroyWindow(handle_);
}

bool CWnd::CreatePlainWindow(Creation creation) {
    const HINSTANCE program = GetModuleHandleA(nullptr);
    static const ATOM windowClass = [program] {
        WNDCLASSA plain{};
        plain.lpfnWndProc = PlainProc;
        plain.hInstance = program;
        plain.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        plain.lpszClassName = kPlainWindowClass;
        return RegisterClassA(&plain);
    }();
    return windowClass && PreCreateWindow(creation) &&
           CreateWindowExA(0, kPlainWindowClass, creation.title, creation.style, creation.x, creation.y,
                           creation.width, creation.height, creation.parent, nullptr, program, this);
}

LRESULT CWnd::OnUnmapped(UINT message, WPARAM wParam, LPARAM lParam) {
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

LRESULT CALLBACK CWnd::PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        void* const object = reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams;
        if (!static_cast<CWnd*>(object)->Attach(window)) return FALSE;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK CWnd::Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR object) noexcept {
    CWnd& self = *reinterpret_cast<CWnd*>(object);
    if (message == WM_NCDESTROY) {
        self.Detach();
        return DefSubclassProc(window, message, wParam, lParam);
    }
    const ScopedValue handling(current_, Message{message, wParam, lParam});
    return CatchAll(LRESULT{0}, [&] {
        const std::optional<LRESULT> mapped = self.RouteMessage(message, wParam, lParam);
        return mapped ? *mapped : self.OnUnmapped(message, wParam, lParam);
    });
}

}  // namespace classlib
