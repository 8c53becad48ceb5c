// A modal dialog from a template in the program's resources, and the controls that can be bound to it.
#pragma once

#include "classlib/ui/window.h"

namespace classlib {

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId) : templateId_(templateId) {}

    /// Shows the dialog until it ends. Answers IDOK or IDCANCEL, or -1 when it could not be made.
    INT_PTR DoModal();

protected:
    /// TRUE lets the first control have the focus.
    virtual BOOL OnInitDialog() { return TRUE; }
    virtual void OnOK() { EndDialog(handle(), IDOK); }
    virtual void OnCancel() { EndDialog(handle(), IDCANCEL); }

    void BindControl(int id, CWnd& control) { control.Attach(GetDlgItem(handle(), id)); }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    UINT templateId_;
};

class CButton : public CWnd {
public:
    bool IsChecked() const { return SendMessageW(handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void SetCheck(bool checked) {
        SendMessageW(handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
};

class CStatic : public CWnd {};

class CLinkCtrl : public CWnd {
public:
    /// Registers the window class, which has to exist before a dialog that uses it is made.
    CLinkCtrl();
};

}  // namespace classlib
