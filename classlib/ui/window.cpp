#include "classlib/ui/window.h"

#include <commctrl.h>

#include "classlib/exception.h"
#include "classlib/scope_exit.h"

namespace classlib {
namespace {

constexpr UINT_PTR kSubclassId = 1;
/// Leads from a window to its object. GetWindowSubclass would too, but the common controls that a program
/// gets without asking for version 6 do not export it by name, and such a program would not start.
constexpr wchar_t kObjectProperty[] = L"CorvanticsWindowObject";
constexpr char kPlainWindowClass[] = "CorvanticsWindow";

}  // namespace

thread_local CWnd::Message CWnd::current_;

CWnd* CWnd::FromHandle(HWND window) {
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return nullptr;
    return static_cast<CWnd*>(GetPropW(window, kObjectProperty));
}

bool CWnd::Attach(HWND window) {
    if (!SetWindowSubclass(window, Receive, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) return false;
    handle_ = window;
    if (!SetPropW(window, kObjectProperty, this)) Detach();
    return handle_ != nullptr;
}

void CWnd::Detach() {
    const HWND window = handle_.exchange(nullptr);
    if (!window) return;
    RemovePropW(window, kObjectProperty);
    RemoveWindowSubclass(window, Receive, kSubclassId);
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
    if (message == WM_COMMAND && lastCommandTarget) {
        if (const auto result = lastCommandTarget->RouteMessage(message, wParam, lParam)) return *result;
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
