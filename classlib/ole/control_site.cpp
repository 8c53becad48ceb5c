#include "classlib/ole/control_site.h"

namespace classlib {

HRESULT CControlSite::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = parent_;
    return S_OK;
}

HRESULT CControlSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** documentWindow,
                                       RECT* place, RECT* clip, OLEINPLACEFRAMEINFO* frameInfo) {
    if (!frame || !documentWindow || !place || !clip || !frameInfo) return E_POINTER;
    AddRef();
    *frame = this;
    *documentWindow = nullptr;
    *place = *clip = place_;
    frameInfo->fMDIApp = FALSE;
    frameInfo->hwndFrame = GetAncestor(parent_, GA_ROOT);
    frameInfo->haccel = nullptr;
    frameInfo->cAccelEntries = 0;
    return S_OK;
}

IUnknown* CControlSite::GetInterface(REFIID id) {
    if (id == IID_IUnknown || id == IID_IOleClientSite) return static_cast<IOleClientSite*>(this);
    if (id == IID_IOleWindow || id == IID_IOleInPlaceSite) return static_cast<IOleInPlaceSite*>(this);
    if (id == IID_IOleInPlaceUIWindow || id == IID_IOleInPlaceFrame)
        return static_cast<IOleInPlaceFrame*>(this);
    return nullptr;
}

}  // namespace classlib
