// The window to which the server sends its images, on a thread of its own. It can keep the server waiting in
// the middle of a reply, which lets a test change the queue at a known moment.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "classlib/app/frame_window.h"
#include "classlib/app/thread.h"

namespace test {

struct Reply {
    DWORD dataWord;
    HWND sender;
    std::string bytes;

    // The two parts of one of the fake control's images.
    std::string_view Bitmap() const;
    std::vector<std::wstring> Description() const;
};

class ImageTarget final : classlib::CWinThread {
public:
    ImageTarget();
    ~ImageTarget() override { Close(); }

    LONG handle() const { return HandleToLong(window_.handle()); }
    /// Destroys the window.
    void Close();

    /// Replies are taken, but do not return to the server until Resume.
    void Hold() { ResetEvent(window_.open.get()); }
    void Resume() { SetEvent(window_.open.get()); }

    std::size_t Count() const;
    /// Waits until there are `count` replies, or patience runs out, and hands over all that there are.
    std::vector<Reply> Take(std::size_t count);
    int endSessionNotices() const { return window_.endSessionNotices; }

private:
    struct Window final : classlib::CFrameWnd {
        LRESULT OnUnmapped(UINT message, WPARAM wParam, LPARAM lParam) override;

        const UINT endSession = RegisterWindowMessageA("corvantics.rivovski.endsession");
        const classlib::UniqueHandle open{CreateEventW(nullptr, TRUE, TRUE, nullptr)};
        std::atomic<int> endSessionNotices = 0;
        mutable std::mutex lock;
        std::vector<Reply> replies;
    };

    BOOL InitInstance() override;

    Window window_;
};

}  // namespace test
