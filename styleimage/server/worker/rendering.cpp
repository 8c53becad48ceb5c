// How the work frame serves a request: it selects the auto-style set in the kind's sample, gives every
// paragraph the style of its type, and sends the control's image of the result to the target.
#include "classlib/scope_exit.h"
#include "styleimage/client/invoke/invoke.h"
#include "styleimage/client/wrappers/editing_wraps.h"
#include "styleimage/client/wrappers/view_wraps.h"
#include "styleimage/server/worker/attempt.h"
#include "styleimage/server/worker/image_interface.h"
#include "styleimage/server/worker/work_frame.h"

namespace styleimage::server {
namespace {

using namespace client;

/// Styles of any other kind are not applied.
constexpr std::int16_t kParagraphStyleKind = 2;
constexpr std::int32_t kStyleNameIndex = 1;
constexpr wchar_t kParagraphStyleMember[] = L"Style";

/// The usable object that a call leaves in its result, if any.
template <typename Call>
ObjectPtr ObjectFrom(Call call) {
    LocalValue result;
    call(result);
    ObjectPtr object;
    ValueToObjectSlot(result, object);
    return object;
}

/// Gives the cursor's paragraph the style of that name, if the selected set has one.
void ApplyAutoStyle(const CDocumentWrap& document, const CStylesWrap& styles, const wchar_t* name) {
    const CTypedArg nameArgument = CTypedArg::String(name);
    const CStyleWrap style(ObjectFrom([&](ValueRecord& result) { styles.FindStyle(nameArgument, result); }));
    if (!style || style.GetKind() != kParagraphStyleKind) return;

    const ObjectPtr target = document.GetStyleTarget();
    if (!target) return;
    const CStyleAssignWrap paragraphStyle(
        ObjectFrom([&](ValueRecord& result) { CallByName(target.get(), kParagraphStyleMember, &result); }));
    if (paragraphStyle) paragraphStyle.PutStyleName(nameArgument, kStyleNameIndex);
}

}  // namespace

void CWorkFrame::ProcessRequest(tagMakeSet request) {
    if (!LiveTarget()) return;
    EnsureControl(request.kind);
    const Host& host = hosts_[request.kind];
    if (!host.document || !host.panes) return;

    const CPanesWrap panes(host.panes.get(), Ownership::Borrowed);
    const CDocumentWrap document(host.document.get());
    RenderStyleSet(document, request);
    DeliverImage(panes.GetImageObject().get(), request);
}

void CWorkFrame::RenderStyleSet(const CDocumentWrap& document, tagMakeSet request) {
    const CQVRivo& control = hosts_[request.kind].control;
    const CEditWrap edit(document.GetEdit());
    classlib::ScopeExit recover([&] {
        ResetErrorState();
        Attempt([&] { document.EnableUpdate(1); });
        Attempt([&] { control.EnableDrawing(true, true); });
    });
    control.EnableDrawing(false, false);
    document.EnableUpdate(0);
    edit.CallMethod140(0, false, false, false);
    ApplyStyleSet(document, request);
    document.Refresh();
    document.EnableUpdate(1);
    control.EnableDrawing(true, true);
    recover.Dismiss();
}

void CWorkFrame::ApplyStyleSet(const CDocumentWrap& document, tagMakeSet request) const {
    document.SetAutoStyleStorage(autoStyles_.storage());
    const CCursorWrap cursor(document.GetCursor());
    cursor.MoveToTop();
    document.SelectAutoStyleSet(request.setNumber);
    const CStylesWrap styles(document.GetStyles());

    const auto applyAndAdvance = [&](StyleType type) {
        ApplyAutoStyleByType(document, styles, type);
        cursor.MoveParagraphs(1);
    };
    for (const StyleType type : Sample::kHeadTypes) applyAndAdvance(type);
    for (const SampleParagraph& paragraph : kTemplateKinds[request.kind].sample.body)
        applyAndAdvance(paragraph.type);
    cursor.MoveToTop();
}

void CWorkFrame::ApplyAutoStyleByType(const CDocumentWrap& document, const CStylesWrap& styles,
                                      StyleType type) {
    if (const wchar_t* name = AutoStyleName(type)) ApplyAutoStyle(document, styles, name);
}

/// Waits until the target has handled the message.
void CWorkFrame::DeliverImage(IUnknown* imageObject, tagMakeSet request) const {
    const auto image = classlib::Query<IUnknown>(imageObject, kIidRivoImage);
    if (!image) return;
    std::uint32_t size = 0;
    void* const bytes = image_slots::kGetBytes(*image, &size);
    if (!bytes) return;
    if (const HWND target = LiveTarget()) {
        COPYDATASTRUCT reply{static_cast<ULONG_PTR>(MAKELONG(request.setNumber, request.kind)), size, bytes};
        SendMessageA(target, WM_COPYDATA, reinterpret_cast<WPARAM>(handle()),
                     reinterpret_cast<LPARAM>(&reply));
    }
    image_slots::kFreeBytes(*image, bytes);
}

}  // namespace styleimage::server
