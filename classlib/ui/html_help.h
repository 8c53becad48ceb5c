// The system's HTML Help viewer, loaded when it is first wanted.
#pragma once

#include "classlib/win32.h"

namespace classlib {

enum class HelpCommand : UINT { DisplayContents = 1 };

/// Answers the help window; null when the viewer is missing or cannot show the file.
HWND ShowHtmlHelp(HWND caller, const wchar_t* file, HelpCommand command, DWORD_PTR data);

}  // namespace classlib
