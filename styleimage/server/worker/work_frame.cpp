#include "styleimage/server/worker/work_frame.h"

#include "classlib/app/application.h"
#include "classlib/scope_exit.h"
#include "styleimage/server/worker/attempt.h"

namespace styleimage::server {
namespace {

constexpr UINT kWorkMessage = WM_USER + 100;
/// Asks the worker thread, to which the timer has to belong, to start or to stop the watch.
constexpr UINT kWatchMessage = WM_USER + 101;
constexpr UINT_PTR kWatchTimerId = 100;
constexpr UINT kWatchPeriodMs = 5000;

}  // namespace

std::span<const classlib::MessageEntry> CWorkFrame::MessageMap() const {
    using classlib::OnMessage;
    static constexpr classlib::MessageEntry kMap[] = {
        OnMessage<&CWorkFrame::OnWorkMessage>(kWorkMessage),
        OnMessage<&CWorkFrame::OnWatchMessage>(kWatchMessage),
        OnMessage<&CWorkFrame::OnTimer>(WM_TIMER),
        OnMessage<&CWorkFrame::OnEndSession>(WM_ENDSESSION),
        OnMessage<&CWorkFrame::OnClose>(WM_CLOSE),
        OnMessage<&CWorkFrame::OnDestroy>(WM_DESTROY),
    };
    return kMap;
}

template <typename Change>
void CWorkFrame::ChangeQueue(Change change) {
    const std::scoped_lock locked(lock_);
    if (!IsWindow(target_)) return;
    change();
    working_ = true;
    PostTickIfWorking();
}

/// With the lock held.
void CWorkFrame::PostTickIfWorking() {
    const HWND frame = handle();
    if (working_ && !tickPosted_ && frame) tickPosted_ = PostMessageA(frame, kWorkMessage, 0, 0);
}

void CWorkFrame::QueueRequests(std::span<const tagMakeSet> requests) {
    if (!LiveTarget()) DrainWorkMessages();
    ChangeQueue([&] {
        for (const tagMakeSet request : requests) queue_.PushBack(request);
    });
}

void CWorkFrame::QueueRequest(tagMakeSet request) {
    ChangeQueue([&] { queue_.PushBack(request); });
}

void CWorkFrame::QueueFront(tagMakeSet request) {
    ChangeQueue([&] { queue_.PushFront(request); });
}

void CWorkFrame::MoveToFront(tagMakeSet request) {
    ChangeQueue([&] { queue_.MoveToFront(request); });
}

void CWorkFrame::DrainWorkMessages() {
    const std::scoped_lock locked(lock_);
    working_ = false;
}

void CWorkFrame::SetTemplateFolder(std::string folder) {
    const std::scoped_lock locked(lock_);
    templateFolder_ = std::move(folder);
}

void CWorkFrame::SetTargetWindow(HWND target) {
    const std::scoped_lock locked(lock_);
    target_ = target;
    if (const HWND frame = handle()) PostMessageA(frame, kWatchMessage, target != nullptr, 0);
}

void CWorkFrame::ClearTarget() {
    const std::scoped_lock locked(lock_);
    target_ = nullptr;
    queue_.Clear();
    working_ = false;
}

HWND CWorkFrame::LiveTarget() const {
    const std::scoped_lock locked(lock_);
    return IsWindow(target_) ? target_ : nullptr;
}

void CWorkFrame::OnWorkMessage() {
    std::unique_lock locked(lock_);
    tickPosted_ = false;
    // A tick that breaks into another's work is left to that one, which posts the next.
    if (!working_ || busy_) return;
    if (!IsWindow(target_)) {
        locked.unlock();
        return ShutdownIfTargetGone();
    }
    const std::optional<tagMakeSet> request = queue_.PopFront();
    working_ = request.has_value();
    locked.unlock();

    Work(request);
    if (closeWanted_) return OnClose();

    locked.lock();
    PostTickIfWorking();
}

void CWorkFrame::Work(std::optional<tagMakeSet> request) {
    const classlib::ScopedValue busy(busy_, true);
    Attempt([&] { request ? ProcessRequest(*request) : ReleaseControls(); });
}

void CWorkFrame::OnWatchMessage(WPARAM start, LPARAM) {
    if (start) {
        watchTimer_ = SetTimer(handle(), kWatchTimerId, kWatchPeriodMs, nullptr) ? kWatchTimerId : 0;
    } else {
        StopWatch();
    }
}

void CWorkFrame::OnTimer(WPARAM id, LPARAM) {
    if (id == watchTimer_) ShutdownIfTargetGone();
    Default();
}

// Windows ends the process without another message, which would leave the temporary copy behind.
void CWorkFrame::OnEndSession(WPARAM ending, LPARAM) {
    if (ending) OnClose();
}

// A control must not be destroyed under a call that it is still serving.
void CWorkFrame::OnClose() {
    closeWanted_ = true;
    if (!busy_) CFrameWnd::OnClose();
}

void CWorkFrame::OnDestroy() {
    StopWatch();
    DrainWorkMessages();
    CFrameWnd::OnDestroy();
    Work(std::nullopt);
}

void CWorkFrame::ShutdownIfTargetGone() {
    if (LiveTarget()) return;
    DrainWorkMessages();
    StopWatch();
    classlib::CWinApp::Current()->CloseMainWindow();
}

void CWorkFrame::StopWatch() {
    if (watchTimer_) KillTimer(handle(), std::exchange(watchTimer_, 0));
}

void CWorkFrame::ReleaseControls() {
    for (int kind = 0; kind < kKindCount; ++kind) {
        ReleaseKind(kind);
        hosts_[kind].control.Destroy();
    }
    // Last, because a document that still held the storage would keep the temporary copy from being deleted.
    autoStyles_.Release();
    environment_.Close();
}

void CWorkFrame::ReleaseKind(int kind) {
    Host& host = hosts_[kind];
    host.document.reset();
    host.panes.reset();
    host.documentDispatch.reset();
    host.panesDispatch.reset();
}

}  // namespace styleimage::server
