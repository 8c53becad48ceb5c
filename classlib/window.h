// A `CWnd` stands for one window while it is attached to it. It sees the window's messages first: those in
// its message map go to their handlers, a command that it does not know goes to the application's map, and
// all else goes on to the window's own procedure. The attachment ends with the window or with the object.
#pragma once

#include "classlib/message_map.h"
#include "classlib/win32.h"

namespace classlib {

class CWnd : public CMessageTarget {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd() { Detach(); }

    /// The object attached to a window of this thread, if there is one.
    static CWnd* FromHandle(HWND window);

    bool Attach(HWND window);
    void Detach();
    HWND handle() const { return handle_; }

    void SetText(const wchar_t* text) { SetWindowTextW(handle_, text); }
    void Enable(bool enabled) { EnableWindow(handle_, enabled); }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// Passes the message being handled to the window's own procedure.
    LRESULT Default();
    /// An owner-drawn control draws itself: its parent hands the request back to it.
    virtual void DrawItem(const DRAWITEMSTRUCT&) {}

private:
    struct Message {
        UINT id;
        WPARAM wParam;
        LPARAM lParam;
    };

    static LRESULT CALLBACK Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR object) noexcept;

    static thread_local Message current_;
    HWND handle_ = nullptr;
};

}  // namespace classlib
