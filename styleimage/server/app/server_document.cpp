#include "styleimage/server/app/server_document.h"

#include "classlib/system_text.h"
#include "styleimage/server/app/server_app.h"

namespace styleimage::server {
namespace {

std::int32_t ValidKind(LONG kind) {
    return kind >= 0 && kind < kKindCount ? kind : 0;
}

}  // namespace

std::span<const classlib::DispatchEntry> CRivoVSKIDoc::DispatchMap() const {
    using classlib::DispatchMethod;
    static constexpr classlib::DispatchEntry kMap[] = {
        DispatchMethod<&CRivoVSKIDoc::StartCreateAutoStyleImage>(1, L"StartCreateAutoStyleImage"),
        DispatchMethod<&CRivoVSKIDoc::CreateAutoStyleImage>(2, L"CreateAutoStyleImage"),
        DispatchMethod<&CRivoVSKIDoc::SetPriorityTopSetNo>(3, L"SetPriorityTopSetNo"),
        DispatchMethod<&CRivoVSKIDoc::SetFolderPath>(4, L"SetFolderPath"),
        DispatchMethod<&CRivoVSKIDoc::SetTargetHwnd>(5, L"SetTargetHwnd"),
    };
    return kMap;
}

IUnknown* CRivoVSKIDoc::GetInterface(REFIID id) {
    return CDocument::GetInterface(id == kServerDispatchId ? IID_IDispatch : id);
}

void CRivoVSKIDoc::StartCreateAutoStyleImage(LONG first, LONG last, LONG kind) {
    CWorkFrame* const frame = GetAppWorkFrame();
    if (!frame) return;
    if (last < 0) {
        frame->QueueRequest({first, ValidKind(kind)});
    } else {
        frame->QueueRequests(WrapAroundRun(first, last, ValidKind(kind)));
    }
}

void CRivoVSKIDoc::CreateAutoStyleImage(LONG setNumber, LONG kind) {
    if (CWorkFrame* const frame = GetAppWorkFrame()) frame->QueueFront({setNumber, ValidKind(kind)});
}

void CRivoVSKIDoc::SetPriorityTopSetNo(LONG setNumber, LONG kind) {
    if (CWorkFrame* const frame = GetAppWorkFrame()) frame->MoveToFront({setNumber, ValidKind(kind)});
}

void CRivoVSKIDoc::SetFolderPath(BSTR* path) {
    CWorkFrame* const frame = GetAppWorkFrame();
    if (frame && path) frame->SetTemplateFolder(classlib::ToSystemText(*path ? *path : L""));
}

void CRivoVSKIDoc::SetTargetHwnd(LONG window) {
    CWorkFrame* const frame = GetAppWorkFrame();
    if (!frame) return;
    if (window != 0) {
        frame->SetTargetWindow(static_cast<HWND>(LongToHandle(window)));
    } else {
        frame->ClearTarget();
    }
}

}  // namespace styleimage::server
