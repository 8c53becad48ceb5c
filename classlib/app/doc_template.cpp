/*
 * Picks single lines out of the template's string and assembles document, frame and view. The
 * document owns the frame and the frame owns the view.
 */
#include "classlib/app/doc_template.h"

#include "classlib/app/resources.h"
#include "classlib/app/thread.h"
#include "classlib/system_text.h"

namespace classlib {

std::wstring CSingleDocTemplate::GetDocString(DocString line) const {
    std::wstring_view rest = LoadResourceText(resourceId_);
    // ProgId has the value 5, so five lines are skipped; a string with too few lines gives an
    // empty answer.
    for (int skipped = 0; skipped < static_cast<int>(line); ++skipped) {
        const std::size_t end = rest.find(L'\n');
        if (end == rest.npos) return {};
        rest.remove_prefix(end + 1);
    }
    return std::wstring(rest.substr(0, rest.find(L'\n')));
}

ComPtr<IDispatch> CSingleDocTemplate::CreateNewDocument() const {
    CDocument& document = *newDocument_();
    auto reference = ComPtr<IDispatch>::Adopt(&document);

    std::unique_ptr<CFrameWnd> newFrame{newFrame_()};
    CFrameWnd& frame = *newFrame;
    document.SetFrame(std::move(newFrame));
    // Must precede LoadFrame, because the view is created while the frame's window is.
    frame.SetContent(document, std::unique_ptr<CView>{newView_()});

    const std::string title = ToSystemText(GetDocString(DocString::WindowTitle));
    if (!frame.LoadFrame(resourceId_, title.c_str()) || !document.OnNewDocument()) return nullptr;
    if (CWinThread* thread = CWinThread::Current()) thread->SetMainWindow(&frame);
    return reference;
}

}  // namespace classlib
