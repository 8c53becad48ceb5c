#include "tests/support/word_processor/image_target.h"

#include <array>

#include "tests/support/child_process.h"
#include "tests/support/word_processor/stored_text.h"

namespace test {

std::string_view Reply::Bitmap() const {
    return std::string_view(bytes).substr(0, reinterpret_cast<const BITMAPFILEHEADER*>(bytes.data())->bfSize);
}

std::vector<std::wstring> Reply::Description() const {
    const std::string_view text = std::string_view(bytes).substr(Bitmap().size());
    return SplitLines({reinterpret_cast<const wchar_t*>(text.data()), text.size() / sizeof(wchar_t)});
}

ImageTarget::ImageTarget() {
    Start();
}

BOOL ImageTarget::InitInstance() {
    if (!window_.Create("image target", WS_POPUP)) return FALSE;
    SetMainWindow(&window_);
    return TRUE;
}

void ImageTarget::Close() {
    if (const HWND window = window_.handle()) SendMessageW(window, WM_CLOSE, 0, 0);
    Resume();
    WaitForEnd();
}

std::size_t ImageTarget::Count() const {
    const std::scoped_lock locked(window_.lock);
    return window_.replies.size();
}

std::vector<Reply> ImageTarget::Take(std::size_t count) {
    Eventually([&] { return Count() >= count; });
    const std::scoped_lock locked(window_.lock);
    return std::exchange(window_.replies, {});
}

LRESULT ImageTarget::Window::OnUnmapped(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == endSession) return ++endSessionNotices;
    if (message != WM_COPYDATA) return CFrameWnd::OnUnmapped(message, wParam, lParam);
    {
        const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        const std::scoped_lock locked(lock);
        replies.push_back({data.dwData, reinterpret_cast<HWND>(wParam),
                           std::string(static_cast<const char*>(data.lpData), data.cbData)});
    }
    // Peeking lets in what other threads send meanwhile.
    for (MSG ignored; MsgWaitForMultipleObjects(1, std::array{open.get()}.data(), FALSE, kPatienceMs,
                                                QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1;)
        PeekMessageW(&ignored, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    return TRUE;
}

}  // namespace test
