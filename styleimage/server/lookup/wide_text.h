// The server keeps folders and registry texts in the system's code page; the word processor takes UTF-16.
#pragma once

#include <string>

#include "standins/qvmisc32/qvmisc32.h"

namespace styleimage::server {

/// Converts up to the first NUL.
inline std::wstring ToWide(const std::string& text) {
    std::wstring wide(text.size() + 1, L'\0');
    const int written = qvmisc::AnsiToUnicode(text.c_str(), qvmisc::kTerminated, wide.data(), wide.size(), 0);
    wide.resize(written > 0 ? written - 1 : 0);
    return wide;
}

}  // namespace styleimage::server
