// A `CWnd` stands for one window while it is attached to it. It sees the window's messages first: those in
// its message map go to their handlers, a command that it does not know goes to the application's map, and
// all else goes on to the window's own procedure. The attachment ends with the window or with the object.
#pragma once

#include <atomic>

#include "classlib/ui/message_map.h"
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
    /// Any thread may ask.
    HWND handle() const { return handle_; }

    virtual void Destroy();

    void SetText(const wchar_t* text) { SetWindowTextW(handle_, text); }
    void Enable(bool enabled) { EnableWindow(handle_, enabled); }

protected:
    /// What a window is created with.
    struct Creation {
        const char* title = "";
        DWORD style = 0;
        int x = CW_USEDEFAULT, y = CW_USEDEFAULT, width = CW_USEDEFAULT, height = CW_USEDEFAULT;
        HWND parent = nullptr;
    };

    /// Creates a plain window, to which the object is attached from its first messages on.
    bool CreatePlainWindow(Creation creation);
    /// May change what the window is created with, or refuse it.
    virtual bool PreCreateWindow(Creation&) { return true; }

    /// Gets the messages that the map does not hold.
    virtual LRESULT OnUnmapped(UINT message, WPARAM wParam, LPARAM lParam);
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

    static LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR object) noexcept;

    static thread_local Message current_;
    std::atomic<HWND> handle_ = nullptr;
};

}  // namespace classlib
