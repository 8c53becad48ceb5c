// A document is an automation object with a frame and a view. It owns the frame and lives exactly as long as
// its clients hold it: the last release closes it and takes the frame down with it.
#pragma once

#include <memory>

#include "classlib/app/frame_window.h"
#include "classlib/ole/dispatch_map.h"

namespace classlib {

class CDocument : public CDispatchTarget {
public:
    void SetFrame(std::unique_ptr<CFrameWnd> frame) { frame_ = std::move(frame); }

    /// FALSE refuses the creation of the document.
    virtual BOOL OnNewDocument() { return TRUE; }
    virtual void Serialize(IStream& stream) = 0;
    virtual BOOL OnSaveDocument(const char* path) = 0;
    virtual BOOL DoSave(const char* path, BOOL replace) = 0;
    /// Asked before the frame closes and before the session ends. FALSE prevents that.
    virtual BOOL SaveModified() = 0;

protected:
    void OnFinalRelease() override {
        // While both objects are whole, since the frame's handlers may ask for the document.
        if (frame_) frame_->Destroy();
        CDispatchTarget::OnFinalRelease();
    }

private:
    std::unique_ptr<CFrameWnd> frame_;
};

}  // namespace classlib
