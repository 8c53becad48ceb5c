// The hidden window of the worker thread, where all rendering happens. The main thread only changes the
// queue, the target and the folder, under the frame's lock, and wakes the frame with a tick. Each tick serves
// one request, with the lock released, and posts the next; an empty queue releases the controls.
//
// Only its own thread can take a message out of a window's queue, so ticks are not discarded by removing
// them. At most one is ever waiting, and it counts only if the frame is still working when it arrives.
//
// work_frame.cpp has the queue and the ticks, preparation.cpp sets a control up, and rendering.cpp serves a
// request with it.
#pragma once

#include <array>
#include <mutex>
#include <span>
#include <string>

#include "classlib/app/frame_window.h"
#include "styleimage/client/wrappers/style_wraps.h"
#include "styleimage/server/sample/field_data.h"
#include "styleimage/server/sample/template_kinds.h"
#include "styleimage/server/storage/auto_style_storage.h"
#include "styleimage/server/worker/request_queue.h"
#include "styleimage/server/worker/rivo_control.h"

namespace styleimage::server {

class CWorkFrame final : public classlib::CFrameWnd {
public:
    // For any thread. Requests are accepted only while the target is a window; their kinds must be valid.

    void QueueRequests(std::span<const tagMakeSet> requests);
    void QueueRequest(tagMakeSet request);
    void QueueFront(tagMakeSet request);
    void MoveToFront(tagMakeSet request);
    /// No further request starts until the queue is next changed.
    void DrainWorkMessages();

    void SetTemplateFolder(std::string folder);
    /// While there is a target, a timer watches it and ends the server once it has gone.
    void SetTargetWindow(HWND target);
    /// Also empties the queue. The watch goes on, and so ends the server.
    void ClearTarget();
    /// Null unless the target is set and still a window.
    HWND LiveTarget() const;

private:
    /// One kind's control and, once that is prepared, the two roots of its object model.
    struct Host {
        CQVRivo control;
        classlib::ComPtr<IDispatch> panesDispatch;
        classlib::ComPtr<IDispatch> documentDispatch;
        client::ObjectPtr panes;
        client::ObjectPtr document;
    };

    std::span<const classlib::MessageEntry> MessageMap() const override;

    template <typename Change>
    void ChangeQueue(Change change);
    void PostTickIfWorking();

    void OnWorkMessage();
    void OnWatchMessage(WPARAM start, LPARAM);
    void OnTimer(WPARAM id, LPARAM);
    void OnEndSession(WPARAM ending, LPARAM);
    void OnClose();
    void OnDestroy();

    void Work(std::optional<tagMakeSet> request);
    void ShutdownIfTargetGone();
    void StopWatch();
    void ReleaseControls();
    void ReleaseKind(int kind);

    bool EnsureControl(int kind);
    bool PrepareKind(int kind);
    bool OpenTemplate(const client::CDocumentWrap& document, int kind) const;
    bool SetUpSample(const client::CDocumentWrap& document, int kind) const;
    std::wstring SampleText(int kind) const;
    void ReadUserName(IUnknown* documentObject);
    static bool WriteTemplateResource(const wchar_t* path, int kind);
    static void FormatDateField(const CFieldDateData& field, client::CStrHolder& out,
                                IUnknown* documentObject);
    static void ToKanjiDigits(client::CStrHolder& out, const client::CStrHolder& in);

    void ProcessRequest(tagMakeSet request);
    void RenderStyleSet(const client::CDocumentWrap& document, tagMakeSet request);
    void ApplyStyleSet(const client::CDocumentWrap& document, tagMakeSet request) const;
    static void ApplyAutoStyleByType(const client::CDocumentWrap& document, const client::CStylesWrap& styles,
                                     StyleType type);
    void DeliverImage(IUnknown* imageObject, tagMakeSet request) const;

    // The worker thread's own.
    std::array<Host, kKindCount> hosts_;
    CEnvStorage environment_;
    CAutoStyleStorage autoStyles_;
    client::CStrHolder userName_;
    UINT_PTR watchTimer_ = 0;
    /// Set during a tick's work, into which messages can break: a reply waits for the target, and a control
    /// may run a message loop.
    bool busy_ = false;
    bool closeWanted_ = false;

    mutable std::mutex lock_;  ///< Guards all that follows.
    std::string templateFolder_;
    RequestQueue queue_;
    HWND target_ = nullptr;
    bool working_ = false;
    bool tickPosted_ = false;
};

}  // namespace styleimage::server
