// What a hosted ActiveX control sees of its container: a place in a parent window where it may become active.
// The site offers no storage, no menus and no tool space, and takes no interest in what the control tells it.
#pragma once

#include "classlib/cmd_target.h"

namespace classlib {

class CControlSite final : public CCmdTarget,
                           public IOleClientSite,
                           public IOleInPlaceSite,
                           public IOleInPlaceFrame {
public:
    CControlSite(HWND parent, const RECT& place) : parent_(parent), place_(place) {}

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return ExternalQueryInterface(id, object);
    }
    ULONG __stdcall AddRef() override { return ExternalAddRef(); }
    ULONG __stdcall Release() override { return ExternalRelease(); }

    // IOleClientSite
    HRESULT __stdcall SaveObject() override { return E_NOTIMPL; }
    HRESULT __stdcall GetMoniker(DWORD, DWORD, IMoniker** moniker) override {
        return None(moniker, E_NOTIMPL);
    }
    HRESULT __stdcall GetContainer(IOleContainer** container) override {
        return None(container, E_NOINTERFACE);
    }
    HRESULT __stdcall ShowObject() override { return S_OK; }
    HRESULT __stdcall OnShowWindow(BOOL) override { return S_OK; }
    HRESULT __stdcall RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow
    HRESULT __stdcall GetWindow(HWND* window) override;
    HRESULT __stdcall ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IOleInPlaceSite
    HRESULT __stdcall CanInPlaceActivate() override { return S_OK; }
    HRESULT __stdcall OnInPlaceActivate() override { return S_OK; }
    HRESULT __stdcall OnUIActivate() override { return S_OK; }
    HRESULT __stdcall GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** documentWindow,
                                       RECT* place, RECT* clip, OLEINPLACEFRAMEINFO* frameInfo) override;
    HRESULT __stdcall Scroll(SIZE) override { return S_FALSE; }
    HRESULT __stdcall OnUIDeactivate(BOOL) override { return S_OK; }
    HRESULT __stdcall OnInPlaceDeactivate() override { return S_OK; }
    HRESULT __stdcall DiscardUndoState() override { return S_OK; }
    HRESULT __stdcall DeactivateAndUndo() override { return S_OK; }
    HRESULT __stdcall OnPosRectChange(const RECT*) override { return S_OK; }

    // IOleInPlaceFrame
    HRESULT __stdcall GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
    HRESULT __stdcall RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    HRESULT __stdcall SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    HRESULT __stdcall SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    HRESULT __stdcall InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
    HRESULT __stdcall SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    HRESULT __stdcall RemoveMenus(HMENU) override { return E_NOTIMPL; }
    HRESULT __stdcall SetStatusText(LPCOLESTR) override { return S_OK; }
    HRESULT __stdcall EnableModeless(BOOL) override { return S_OK; }
    HRESULT __stdcall TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

private:
    template <typename Interface>
    static HRESULT None(Interface** answer, HRESULT status) {
        if (answer) *answer = nullptr;
        return status;
    }

    IUnknown* GetInterface(REFIID id) override;

    HWND parent_;
    RECT place_;
};

}  // namespace classlib
