#include "classlib/ole/control_window.h"

#include <ocidl.h>

#include "classlib/exception.h"
#include "classlib/ole/control_site.h"

namespace classlib {
namespace {

constinit std::atomic<bool> containerEnabled = false;

/// Gives a new control its site and its initial state, in the order that it asks for.
bool Initialise(IOleObject& control, IOleClientSite& site) {
    DWORD traits = 0;
    control.GetMiscStatus(DVASPECT_CONTENT, &traits);
    const bool siteFirst = traits & OLEMISC_SETCLIENTSITEFIRST;
    if (siteFirst && FAILED(control.SetClientSite(&site))) return false;
    if (const auto state = Query<IPersistStreamInit>(&control, IID_IPersistStreamInit)) {
        const HRESULT status = state->InitNew();
        if (FAILED(status) && status != E_NOTIMPL) return false;
    }
    return siteFirst || SUCCEEDED(control.SetClientSite(&site));
}

VARIANT FlagVariant(bool flag) {
    VARIANT variant{};
    variant.vt = VT_BOOL;
    variant.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return variant;
}

}  // namespace

void EnableControlContainer() {
    containerEnabled = true;
}

bool CControlWnd::CreateControl(REFCLSID classId, const char* title, DWORD style, const RECT& place,
                                const CWnd& parent, UINT id) {
    CloseControl();
    if (!containerEnabled ||
        FAILED(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject, control_.put_void())))
        return false;
    const HWND window = Activate(place, parent.handle());
    if (!window || !Attach(window)) {
        CloseControl();
        return false;
    }
    if (!(style & WS_VISIBLE)) ShowWindow(window, SW_HIDE);
    SetWindowLongA(window, GWL_ID, id);
    SetWindowTextA(window, title);
    return true;
}

ComPtr<IDispatch> CControlWnd::GetObjectProperty(DISPID id) const {
    UniqueVariant value = InvokeControl(id, DISPATCH_PROPERTYGET, {});
    if (value.vt == VT_EMPTY) return nullptr;
    ThrowIfFailed(VariantChangeType(&value, &value, 0, VT_DISPATCH));
    return ComPtr<IDispatch>{value.pdispVal};
}

void CControlWnd::PutIndexedFlag(DISPID id, bool index, bool value) const {
    VARIANT lastToFirst[] = {FlagVariant(value), FlagVariant(index)};
    DISPID valueName = DISPID_PROPERTYPUT;
    InvokeControl(id, DISPATCH_PROPERTYPUT, {lastToFirst, &valueName, std::size(lastToFirst), 1});
}

HWND CControlWnd::Activate(const RECT& place, HWND parent) {
    const auto site = ComPtr<IOleClientSite>::Adopt(new CControlSite(parent, place));
    if (!Initialise(*control_, *site) ||
        FAILED(control_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site.get(), 0, parent, &place)))
        return nullptr;
    const auto active = Query<IOleInPlaceObject>(control_.get(), IID_IOleInPlaceObject);
    HWND window = nullptr;
    return active && SUCCEEDED(active->GetWindow(&window)) ? window : nullptr;
}

void CControlWnd::CloseControl() noexcept {
    const ComPtr<IOleObject> control = std::move(control_);
    if (!control) return;
    Detach();
    if (const auto active = Query<IOleInPlaceObject>(control.get(), IID_IOleInPlaceObject))
        active->InPlaceDeactivate();
    control->Close(OLECLOSE_NOSAVE);
    control->SetClientSite(nullptr);
}

UniqueVariant CControlWnd::InvokeControl(DISPID id, WORD kind, DISPPARAMS arguments) const {
    const auto dispatch = Query<IDispatch>(control_.get(), IID_IDispatch);
    if (!dispatch) ThrowOleException(E_NOINTERFACE);
    UniqueVariant result;
    ThrowIfFailed(
        dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &arguments, &result, nullptr, nullptr));
    return result;
}

}  // namespace classlib
