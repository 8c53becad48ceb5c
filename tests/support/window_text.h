// Reading what a window, also one of another process, shows.
#pragma once

#include <string>

#include "classlib/win32.h"

namespace test {

inline std::wstring WindowText(HWND window) {
    std::wstring text(1024, L'\0');
    text.resize(SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

inline std::wstring MessageBoxText(HWND box) {
    constexpr int kTextControl = 0xFFFF;
    return WindowText(GetDlgItem(box, kTextControl));
}

}  // namespace test
