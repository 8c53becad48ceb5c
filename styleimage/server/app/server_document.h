// "R26VSKI.Document", the one object that the client sees. Its members pass their arguments to the work frame
// and return at once; the images arrive later at the target window. They never report a failure, and a kind
// that does not exist counts as the first.
#pragma once

#include "classlib/app/document.h"

namespace styleimage::server {

class CRivoVSKIDoc final : public classlib::CDocument {
    /// Queues `first` to `last` and then the sets before `first`; only `first` if `last` is negative.
    void StartCreateAutoStyleImage(LONG first, LONG last, LONG kind);
    /// Queues a set at the front, unless it is already waiting.
    void CreateAutoStyleImage(LONG setNumber, LONG kind);
    /// Moves a set to the front, if it is waiting.
    void SetPriorityTopSetNo(LONG setNumber, LONG kind);
    /// The folder of the template documents, without a closing backslash.
    void SetFolderPath(BSTR* path);
    /// The window that gets the images. 0 drops all requests and lets the server end.
    void SetTargetHwnd(LONG window);

    std::span<const classlib::DispatchEntry> DispatchMap() const override;
    IUnknown* GetInterface(REFIID id) override;

    // The document has no content, so there is nothing to save.
    void Serialize(IStream&) override {}
    BOOL OnSaveDocument(const char*) override { return TRUE; }
    BOOL DoSave(const char*, BOOL) override { return TRUE; }
    BOOL SaveModified() override { return TRUE; }

    classlib::AppLock appLock_;
};

}  // namespace styleimage::server
