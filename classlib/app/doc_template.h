// A template says how a program's single document is put together: the classes of the document, its frame and
// its view, and the id under which the resources hold the frame's menu, accelerators and icon and a string of
// names, one on each line.
#pragma once

#include <string>

#include "classlib/app/document.h"
#include "classlib/com_ptr.h"
#include "classlib/ui/view.h"

namespace classlib {

/// The lines of the template's string.
enum class DocString { WindowTitle, DocName, FileNewName, FilterName, FilterExtension, ProgId, TypeName };

class CSingleDocTemplate {
public:
    template <typename Document, typename Frame, typename View>
    static CSingleDocTemplate Of(UINT resourceId) {
        return {resourceId, New<CDocument, Document>, New<CFrameWnd, Frame>, New<CView, View>};
    }

    std::wstring GetDocString(DocString line) const;

    /// Makes a document with a hidden frame, which becomes the main window of the calling thread. Empty when
    /// a window or the document refuses.
    ComPtr<IDispatch> CreateNewDocument() const;

private:
    template <typename Base>
    using Maker = Base* (*)();

    template <typename Base, typename Derived>
    static Base* New() {
        return new Derived;
    }

    CSingleDocTemplate(UINT resourceId, Maker<CDocument> document, Maker<CFrameWnd> frame, Maker<CView> view)
        : resourceId_(resourceId), newDocument_(document), newFrame_(frame), newView_(view) {}

    UINT resourceId_;
    Maker<CDocument> newDocument_;
    Maker<CFrameWnd> newFrame_;
    Maker<CView> newView_;
};

}  // namespace classlib
