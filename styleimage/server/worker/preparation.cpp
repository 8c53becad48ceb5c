// How the work frame sets a kind's control up: it opens the kind's template, hands the document the user's
// auto-style sets, writes the sample and switches off all that a preview should not show.
#include "classlib/app/resources.h"
#include "classlib/scope_exit.h"
#include "styleimage/client/invoke/checked_invoke.h"
#include "styleimage/client/wrappers/editing_wraps.h"
#include "styleimage/client/wrappers/view_wraps.h"
#include "styleimage/server/lookup/wide_text.h"
#include "styleimage/server/storage/env_files.h"
#include "styleimage/server/storage/whole_file.h"
#include "styleimage/server/worker/work_frame.h"

namespace styleimage::server {
namespace {

using namespace client;

constexpr UINT kFirstControlId = 101;
constexpr char kTemplateResourceType[] = "DOC";
constexpr wchar_t kUserNameMember[] = L"CurrentAccessedBy";
constexpr wchar_t kKanjiDigits[] = L"〇一二三四五六七八九";

// The values that the word processor's object model wants for a preview. One layout of a document, as the
// document style's value 9 gives it, has display options of its own.
constexpr std::int32_t kSpecialLayout = 1;
constexpr std::int32_t kPreviewPanesValue = 5;
constexpr std::int32_t kDisplayValueIndex = 2;
constexpr std::int32_t kSpecialDisplayValue = 2;
constexpr std::int32_t kUsualDisplayValue = 4;

void SetPanesOptions(const CPanesWrap& panes) {
    panes.PutValue5(kPreviewPanesValue);
    panes.PutProfessional(false);
}

void SetViewOptions(const CViewSetupWrap& view) {
    view.PutFlag9(false);
    view.PutFlag12(false);
    view.PutFlag22(false);
    view.PutFlag17(false);
}

void SetDisplayOptions(const CDisplaySetupWrap& display, bool specialLayout) {
    display.PutFlag35(specialLayout);
    display.PutFlag36(!specialLayout);
    display.PutFlag33(false);
    display.PutFlag28(false);
    display.PutFlag27(false);
    display.PutValue5(specialLayout ? kSpecialDisplayValue : kUsualDisplayValue, kDisplayValueIndex);
    display.PutFlag8(false);
    display.PutFlag11(false);
}

}  // namespace

/// A control whose preparation has failed stays, so its kind is not tried again in this batch.
bool CWorkFrame::EnsureControl(int kind) {
    CQVRivo& control = hosts_[kind].control;
    if (control.handle()) return true;
    if (!handle()) return false;
    ReleaseKind(kind);
    control.Create(WS_CHILD, RECT{}, *this, kFirstControlId + kind);
    PrepareKind(kind);
    return control.handle() != nullptr;
}

/// Answers whether the document has the special layout. Unless every step succeeds, the kind is left without
/// its objects: a half-prepared document would give wrong images.
bool CWorkFrame::PrepareKind(int kind) {
    Host& host = hosts_[kind];
    if (!host.control.handle()) return false;
    classlib::ScopeExit abandon([&] { ReleaseKind(kind); });

    host.panesDispatch = host.control.GetPanesDispatch();
    host.documentDispatch = host.control.GetDocumentDispatch();
    host.panes = DispatchToObject(host.panesDispatch.get());
    host.document = DispatchToObject(host.documentDispatch.get());
    if (!host.panes || !host.document) return false;

    const CDocumentWrap document(host.document.get());
    if (userName_.IsEmpty()) ReadUserName(host.document.get());
    if (!OpenTemplate(document, kind) || FAILED(autoStyles_.Attach(document, environment_))) return false;
    const bool specialLayout = SetUpSample(document, kind);
    abandon.Dismiss();
    return specialLayout;
}

/// Without a template folder, the document that the control already holds has to do.
bool CWorkFrame::OpenTemplate(const CDocumentWrap& document, int kind) const {
    const std::string folder = [this] {
        const std::scoped_lock locked(lock_);
        return templateFolder_;
    }();
    if (folder.empty()) return true;

    const CStrHolder path{ToWide(folder + kTemplateKinds[kind].fileName).c_str()};
    if (!IsPlainFile(path.Text())) WriteTemplateResource(path.Text(), kind);
    if (!IsPlainFile(path.Text())) return false;

    LocalValue pathValue;
    StrHolderToValue(pathValue, path);
    document.OpenFile(pathValue);
    document.SetOpenOption440(1);
    document.SetOpenOption373(1);
    return true;
}

/// Answers whether the document has the special layout. Its update stays off until the first rendering.
bool CWorkFrame::SetUpSample(const CDocumentWrap& document, int kind) const {
    const CPanesWrap panes(hosts_[kind].panes.get(), Ownership::Borrowed);
    const CViewSetupWrap view(panes.GetViewSetup());
    const CDisplaySetupWrap display(view.GetDisplaySetup());
    const CEditWrap edit(document.GetEdit());
    const CCursorWrap cursor(document.GetCursor());
    const CDocStyleWrap documentStyle(document.GetDocStyle());

    if (documentStyle.GetOutlinePageBreak()) documentStyle.PutOutlinePageBreak(false);
    const bool specialLayout = documentStyle.GetValue9() == kSpecialLayout;
    edit.InsertText(SampleText(kind).c_str());

    document.EnableUpdate(0);
    SetPanesOptions(panes);
    SetViewOptions(view);
    SetDisplayOptions(display, specialLayout);
    cursor.PutFlag4(false);
    return specialLayout;
}

std::wstring CWorkFrame::SampleText(int kind) const {
    const Sample& sample = kTemplateKinds[kind].sample;
    CStrHolder date;
    FormatDateField(CFieldDateData::ForSample(), date, hosts_[kind].document.get());
    if (sample.kanjiDigits) ToKanjiDigits(date, date);
    return sample.Text(date.View(), userName_.View());
}

void CWorkFrame::ReadUserName(IUnknown* documentObject) {
    const ObjectPtr access = CDocumentWrap(documentObject).GetAccessObject();
    LocalValue name;
    GetByNameChecked(access.get(), kUserNameMember, name);
    ValueToStrHolder(name, userName_);
}

bool CWorkFrame::WriteTemplateResource(const wchar_t* path, int kind) {
    const std::string_view bytes =
        classlib::LoadResourceBytes(kTemplateResourceType, kTemplateKinds[kind].resourceId);
    if (!path || bytes.empty()) return false;
    WriteWholeFile(path, bytes);
    return true;
}

void CWorkFrame::FormatDateField(const CFieldDateData& field, CStrHolder& out, IUnknown* documentObject) {
    if (!documentObject) return;
    CDocumentWrap(documentObject)
        .FormatFieldText(out, field.WorkingFormat().Text(), field.fieldKind, field.items);
}

void CWorkFrame::ToKanjiDigits(CStrHolder& out, const CStrHolder& in) {
    out.Assign(in);
    for (std::uint32_t i = 0; i < out.Length(); ++i) {
        const wchar_t unit = out.UnitAt(i);
        if (unit >= L'0' && unit <= L'9') out.SetUnitAt(i, kKanjiDigits[unit - L'0']);
    }
}

}  // namespace styleimage::server
