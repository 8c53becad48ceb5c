// The window of a hosted ActiveX control. The control makes that window itself when it becomes active in
// place; this object is attached to it, keeps the control alive, and reaches its properties by dispatch id.
#pragma once

#include "classlib/com_ptr.h"
#include "classlib/owners.h"
#include "classlib/ui/window.h"

namespace classlib {

/// A program calls this once before it hosts a control.
void EnableControlContainer();

class CControlWnd : public CWnd {
public:
    ~CControlWnd() override { CloseControl(); }

    /// Creates a control in its initial state. Of `style` only WS_VISIBLE counts; the rest is the control's.
    bool CreateControl(REFCLSID classId, const char* title, DWORD style, const RECT& place,
                       const CWnd& parent, UINT id);
    void Destroy() override { CloseControl(); }

protected:
    // Both throw the OLE exception when there is no control or it refuses.
    ComPtr<IDispatch> GetObjectProperty(DISPID id) const;
    void PutIndexedFlag(DISPID id, bool index, bool value) const;

private:
    HWND Activate(const RECT& place, HWND parent);
    void CloseControl() noexcept;
    UniqueVariant InvokeControl(DISPID id, WORD kind, DISPPARAMS arguments) const;

    ComPtr<IOleObject> control_;
};

}  // namespace classlib
