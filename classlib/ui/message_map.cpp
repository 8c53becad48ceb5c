#include "classlib/ui/message_map.h"

namespace classlib {
namespace {

MessageKey KeyOf(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) return {message, LOWORD(wParam), HIWORD(wParam)};
    if (message == WM_NOTIFY && lParam != 0) {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        return {message, header.idFrom, header.code};
    }
    return {message};
}

}  // namespace

std::optional<LRESULT> CMessageTarget::RouteMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const MessageKey key = KeyOf(message, wParam, lParam);
    for (const MessageEntry& entry : MessageMap()) {
        if (entry.key == key) return entry.handler(*this, wParam, lParam);
    }
    return std::nullopt;
}

}  // namespace classlib
