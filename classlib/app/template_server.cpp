/*
 * Publishes a document template to COM and creates its document when a client asks.
 * ConnectTemplate has to come first, since the other steps use the class id or follow the template
 * pointer without a check. Creating an object and changing the lock both end by testing whether
 * the program is still in use, and post the quit message if it is not.
 */
#include "classlib/app/template_server.h"

#include <algorithm>

#include "classlib/exception.h"
#include "classlib/ole/guid_text.h"
#include "classlib/registry_key.h"

namespace classlib {
namespace {

constexpr wchar_t kDispatchMarshaller[] = L"{00020420-0000-0000-C000-000000000046}";

std::wstring ProgramPath() {
    std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
    // The call answers the number of characters written, to which the oversized buffer is cut.
    path.resize(GetModuleFileNameW(nullptr, path.data(), path.size()));
    return path;
}

/// A server that holds no object and no lock has nothing left to wait for.
void QuitIfUnused() {
    if (AfxOleCanExitApp()) PostQuitMessage(0);
}

}  // namespace

void COleTemplateServer::ConnectTemplate(REFCLSID classId, const CSingleDocTemplate& documentTemplate) {
    classId_ = classId;
    template_ = &documentTemplate;
}

bool COleTemplateServer::UpdateRegistry(REFIID dispatchId) const {
    const std::wstring progId = template_->GetDocString(DocString::ProgId);
    const std::wstring typeName = template_->GetDocString(DocString::TypeName);
    const std::wstring classKey = L"CLSID\\" + GuidText(classId_);
    const std::pair<std::wstring, std::wstring> entries[] = {
        {progId, typeName},
        {progId + L"\\CLSID", GuidText(classId_)},
        {classKey, typeName},
        {classKey + L"\\ProgID", progId},
        // Quoted, or a path with a space in it could start another program.
        {classKey + L"\\LocalServer32", L'"' + ProgramPath() + L'"'},
        {L"Interface\\" + GuidText(dispatchId) + L"\\ProxyStubClsid32", kDispatchMarshaller},
    };
    // Without a programmatic id nothing is written. Writing stops at the first entry that fails,
    // and the entries before it remain.
    return !progId.empty() && std::ranges::all_of(entries, [](const auto& entry) {
        return CRegKey::Create(HKEY_CLASSES_ROOT, entry.first.c_str()).WriteText(nullptr, entry.second);
    });
}

bool COleTemplateServer::Register() {
    return SUCCEEDED(
        CoRegisterClassObject(classId_, this, CLSCTX_LOCAL_SERVER, REGCLS_SINGLEUSE, &registration_));
}

void COleTemplateServer::Revoke() {
    // The registration is zeroed as it is taken, so a second call does nothing.
    if (registration_) CoRevokeClassObject(std::exchange(registration_, 0));
}

HRESULT COleTemplateServer::QueryInterface(REFIID id, void** object) {
    if (!object) return E_POINTER;
    *object = id == IID_IUnknown || id == IID_IClassFactory ? this : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

HRESULT COleTemplateServer::CreateInstance(IUnknown* outer, REFIID id, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    // The first attempt uses up the factory even if it fails afterwards, whereas a refused
    // aggregation above does not.
    if (std::exchange(used_, true)) return CLASS_E_CLASSNOTAVAILABLE;
    const HRESULT status = CatchAll(E_OUTOFMEMORY, [&] {
        // This reference ends with the lambda. From then on only what QueryInterface gave the
        // client holds the document, so after a failure it is gone before the test for use below.
        const ComPtr<IDispatch> document = template_->CreateNewDocument();
        return document ? document->QueryInterface(id, object) : E_FAIL;
    });
    QuitIfUnused();
    return status;
}

HRESULT COleTemplateServer::LockServer(BOOL lock) {
    lock ? AfxOleLockApp() : AfxOleUnlockApp();
    QuitIfUnused();
    return S_OK;
}

}  // namespace classlib
