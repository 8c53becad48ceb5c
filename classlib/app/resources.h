// The resources of the running program. They stay mapped as long as it runs, so views of them are safe.
#pragma once

#include <string_view>

#include "classlib/win32.h"

namespace classlib {

/// The string resource that names the application.
inline constexpr UINT kApplicationTitle = 0xE000;

/// Empty when there is no such resource.
std::wstring_view LoadResourceText(UINT id);
std::string_view LoadResourceBytes(const char* type, UINT id);

/// Shows a string resource as a warning under the application's title.
void ShowResourceMessage(UINT id);

}  // namespace classlib
