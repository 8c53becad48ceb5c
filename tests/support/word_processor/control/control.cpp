// The fake ActiveX control and its class factory. Like a real one it wants its site first, then its initial
// state, and makes its window only when the site lets it become active in place.
#include <ocidl.h>

#include "styleimage/client/object_model_ids.h"
#include "tests/support/word_processor/control/late_bound.h"
#include "tests/support/word_processor/control/object_model.h"

namespace test::control {
namespace {

using classlib::ComPtr;

constexpr DISPID kPanesProperty = 1;
constexpr DISPID kDocumentProperty = 2;

// Steps build on each other: SetClientSite stores the site, InitNew accepts the control only with
// a site, and DoVerb activates it only after InitNew. From then on window_ tells whether the
// control is active.
class Control final : public LateBound,
                      public IOleObject,
                      public IOleInPlaceObject,
                      public IPersistStreamInit {
public:
    // Both lambdas hold the shared page itself, so panes and document show the same content, and
    // the page outlives the control while one of their objects still uses it.
    explicit Control(const SharedPage& page)
        : LateBound(L"Control", {{kPanesProperty, Gives([page] { return NewPanes(page); })},
                                 {kDocumentProperty, Gives([page] { return NewDocument(page); })}}) {}

    // Each COM base declares these three methods anew. One override serves them all and passes the
    // call on, so that every interface shares one identity and one reference count.
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return ExternalQueryInterface(id, object);
    }
    ULONG __stdcall AddRef() override { return ExternalAddRef(); }
    ULONG __stdcall Release() override { return ExternalRelease(); }

    // The first flag asks the container to set the site before it initialises the control, the
    // order that InitNew insists on.
    HRESULT __stdcall GetMiscStatus(DWORD, DWORD* traits) override {
        *traits = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_INSIDEOUT;
        return S_OK;
    }
    HRESULT __stdcall SetClientSite(IOleClientSite* site) override {
        site_ = classlib::Query<IOleInPlaceSite>(site, IID_IOleInPlaceSite);
        return S_OK;
    }
    HRESULT __stdcall InitNew() override {
        // A missing site is remembered as well as reported: DoVerb keeps refusing until InitNew
        // has been called again with a site in place.
        initialised_ = static_cast<bool>(site_);
        return initialised_ ? S_OK : E_UNEXPECTED;
    }
    HRESULT __stdcall DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, const RECT*) override {
        if (verb != OLEIVERB_INPLACEACTIVATE || !initialised_) return E_UNEXPECTED;
        // The call is recorded before the site hears of it, so a scripted fault fails the verb
        // with the site untouched. Both kinds of fault end in E_FAIL here.
        return Note(L"Control.Activate()") ? E_FAIL : Activate();
    }
    HRESULT __stdcall GetWindow(HWND* window) override {
        *window = window_;
        return window_ ? S_OK : E_FAIL;
    }
    HRESULT __stdcall InPlaceDeactivate() override {
        // Makes a second call harmless: Close after InPlaceDeactivate neither adds a line nor
        // notifies the site again.
        if (!window_) return S_OK;
        // Reads the window's own style bit, because IsWindowVisible would also answer false when
        // only a parent is hidden. This and the id must be read before the window is destroyed.
        const bool shown = GetWindowLongW(window_, GWL_STYLE) & WS_VISIBLE;
        // A visible window with the id 7 gives "Control.Deactivate(7,shown)", a hidden one
        // "Control.Deactivate(7)".
        Note(L"Control.Deactivate(" + std::to_wstring(GetDlgCtrlID(window_)) + (shown ? L",shown)" : L")"));
        // The member is cleared before DestroyWindow runs. Destruction sends messages, and a call
        // that comes back in through them finds the control already inactive.
        DestroyWindow(std::exchange(window_, nullptr));
        return site_->OnInPlaceDeactivate();
    }
    // The save option is ignored, since the control has nothing to save.
    HRESULT __stdcall Close(DWORD) override { return InPlaceDeactivate(); }

    // A container that shows nothing and saves nothing has no use for the rest.
    HRESULT __stdcall GetClientSite(IOleClientSite**) override { return E_NOTIMPL; }
    HRESULT __stdcall SetHostNames(LPCOLESTR, LPCOLESTR) override { return E_NOTIMPL; }
    HRESULT __stdcall SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    HRESULT __stdcall GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    HRESULT __stdcall InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    HRESULT __stdcall GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    HRESULT __stdcall EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    HRESULT __stdcall Update() override { return E_NOTIMPL; }
    HRESULT __stdcall IsUpToDate() override { return E_NOTIMPL; }
    HRESULT __stdcall GetUserClassID(CLSID*) override { return E_NOTIMPL; }
    HRESULT __stdcall GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    HRESULT __stdcall SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    HRESULT __stdcall GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    HRESULT __stdcall Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT __stdcall Unadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT __stdcall EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    HRESULT __stdcall SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }
    HRESULT __stdcall ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT __stdcall UIDeactivate() override { return E_NOTIMPL; }
    HRESULT __stdcall SetObjectRects(LPCRECT, LPCRECT) override { return E_NOTIMPL; }
    HRESULT __stdcall ReactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT __stdcall GetClassID(CLSID*) override { return E_NOTIMPL; }
    HRESULT __stdcall IsDirty() override { return E_NOTIMPL; }
    HRESULT __stdcall Load(IStream*) override { return E_NOTIMPL; }
    HRESULT __stdcall Save(IStream*, BOOL) override { return E_NOTIMPL; }
    HRESULT __stdcall GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }

private:
    // Every cast selects a different base part with its own method table, so the pointer must come
    // from the cast that matches the id. Other ids go to the base class.
    IUnknown* GetInterface(REFIID id) override {
        if (id == IID_IOleObject) return static_cast<IOleObject*>(this);
        if (id == IID_IOleInPlaceObject) return static_cast<IOleInPlaceObject*>(this);
        if (id == IID_IPersistStreamInit) return static_cast<IPersistStreamInit*>(this);
        return LateBound::GetInterface(id);
    }

    // Asks the site for permission, announces the activation, and only then fetches the parent and
    // the place for the window. The order is that of in-place activation in OLE.
    HRESULT Activate() {
        HWND parent = nullptr;
        ComPtr<IOleInPlaceFrame> frame;
        ComPtr<IOleInPlaceUIWindow> documentWindow;
        RECT place{}, clip{};
        // The size field must be filled in before the call, as the site may check it.
        OLEINPLACEFRAMEINFO frameInfo{sizeof frameInfo, FALSE, nullptr, nullptr, 0};
        // Compared with S_OK, not tested with FAILED, because a site refuses with S_FALSE, which
        // counts as success.
        if (site_->CanInPlaceActivate() != S_OK || FAILED(site_->OnInPlaceActivate()) ||
            FAILED(site_->GetWindow(&parent)) ||
            FAILED(site_->GetWindowContext(frame.put(), documentWindow.put(), &place, &clip, &frameInfo)))
            return E_FAIL;
        // The site gives edges, while the window needs a size: left 10, top 20, right 110 and
        // bottom 70 make a window of 100 by 50 at (10, 20).
        window_ = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, place.left, place.top,
                                  place.right - place.left, place.bottom - place.top, parent, nullptr,
                                  nullptr, nullptr);
        return window_ ? S_OK : E_FAIL;
    }

    ComPtr<IOleInPlaceSite> site_;
    bool initialised_ = false;
    HWND window_ = nullptr;
};

// The one factory is a static object, so its reference counts are constants and nothing is ever
// deleted through Release.
struct Factory final : IClassFactory {
    HRESULT __stdcall QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG __stdcall AddRef() override { return 2; }
    ULONG __stdcall Release() override { return 1; }
    HRESULT __stdcall LockServer(BOOL) override { return S_OK; }

    HRESULT __stdcall CreateInstance(IUnknown*, REFIID id, void** object) override {
        if (Note(L"Control.Create()")) return E_FAIL;
        // Every control starts with a blank page of its own. The temporary pointer owns the first
        // reference and QueryInterface adds the caller's, so a control that lacks the requested
        // interface is destroyed at the end of this statement.
        return ComPtr<IOleObject>::Adopt(new Control(std::make_shared<Page>()))->QueryInterface(id, object);
    }
};

}  // namespace
}  // namespace test::control

extern "C" HRESULT __stdcall DllGetClassObject(REFCLSID classId, REFIID id, void** object) {
    static test::control::Factory factory;
    *object = classId == styleimage::kClsidRivoControl && id == IID_IClassFactory ? &factory : nullptr;
    return *object ? S_OK : CLASS_E_CLASSNOTAVAILABLE;
}
