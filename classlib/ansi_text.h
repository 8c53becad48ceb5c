// The narrow text of the ANSI programs, which is in the system's code page.
#pragma once

#include <string>
#include <string_view>

#include "classlib/win32.h"

namespace classlib {

inline std::string ToAnsi(std::wstring_view text) {
    const auto convert = [text](char* bytes, int size) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), text.size(), bytes, size, nullptr, nullptr);
    };
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), narrow.size());
    return narrow;
}

}  // namespace classlib
