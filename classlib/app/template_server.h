// The class factory that connects a document template to COM. It serves one object: COM stops offering it
// after its first use and starts another process for the next client. The object belongs to the application,
// so its references are not counted.
#pragma once

#include "classlib/app/doc_template.h"

namespace classlib {

class COleTemplateServer final : public IClassFactory {
public:
    /// The template must outlive the server.
    void ConnectTemplate(REFCLSID classId, const CSingleDocTemplate& documentTemplate);

    /// Records the running program as the server of the class, under the template's programmatic id, and
    /// tells COM to carry the document's own dispatch interface between processes as it carries IDispatch.
    bool UpdateRegistry(REFIID dispatchId) const;

    /// Offers the factory to COM, and withdraws it.
    bool Register();
    void Revoke();

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    ULONG __stdcall AddRef() override { return 2; }
    ULONG __stdcall Release() override { return 1; }
    HRESULT __stdcall CreateInstance(IUnknown* outer, REFIID id, void** object) override;
    HRESULT __stdcall LockServer(BOOL lock) override;

private:
    CLSID classId_{};
    const CSingleDocTemplate* template_ = nullptr;
    DWORD registration_ = 0;
    bool used_ = false;
};

}  // namespace classlib
