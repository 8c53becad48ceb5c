// An id as the registry spells it, in braces.
#pragma once

#include <string>

#include "classlib/win32.h"

namespace classlib {

inline std::wstring GuidText(REFGUID id) {
    wchar_t text[sizeof "{00000000-0000-0000-0000-000000000000}"];
    StringFromGUID2(id, text, std::size(text));
    return text;
}

}  // namespace classlib
