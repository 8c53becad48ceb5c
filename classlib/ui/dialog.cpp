#include "classlib/ui/dialog.h"

#include <commctrl.h>

#include "classlib/exception.h"

namespace classlib {

INT_PTR CDialog::DoModal() {
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId_), nullptr, DialogProc,
                           reinterpret_cast<LPARAM>(this));
}

// Once the object is attached, only what its message map has let pass arrives here.
INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    return CatchAll(FALSE, [&]() -> BOOL {
        if (message == WM_INITDIALOG) {
            auto& dialog = *reinterpret_cast<CDialog*>(lParam);
            if (dialog.Attach(window)) return dialog.OnInitDialog();
            return EndDialog(window, -1);
        }
        auto* dialog = message == WM_COMMAND ? static_cast<CDialog*>(FromHandle(window)) : nullptr;
        if (!dialog) return FALSE;
        switch (LOWORD(wParam)) {
            case IDOK: dialog->OnOK(); return TRUE;
            case IDCANCEL: dialog->OnCancel(); return TRUE;
            default: return FALSE;
        }
    });
}

CLinkCtrl::CLinkCtrl() {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LINK_CLASS};
    InitCommonControlsEx(&classes);
}

}  // namespace classlib
