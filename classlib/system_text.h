// The narrow text of the ANSI programs, which is in the system's code page, as the paths that it takes are.
// (The system layer's own conversions are fixed to code page 932.)
#pragma once

#include <string>
#include <string_view>

#include "classlib/win32.h"

namespace classlib {

inline std::string ToSystemText(std::wstring_view text) {
    const auto convert = [text](char* bytes, int size) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), text.size(), bytes, size, nullptr, nullptr);
    };
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), narrow.size());
    return narrow;
}

inline std::wstring FromSystemText(std::string_view text) {
    const auto convert = [text](wchar_t* units, int size) {
        return MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, text.data(), text.size(), units, size);
    };
    std::wstring wide(convert(nullptr, 0), L'\0');
    convert(wide.data(), wide.size());
    return wide;
}

}  // namespace classlib
