#include "classlib/ui/html_help.h"

#include "classlib/owners.h"

namespace classlib {

HWND ShowHtmlHelp(HWND caller, const wchar_t* file, HelpCommand command, DWORD_PTR data) {
    // Never unloaded: the viewer's windows live on in this process after the call.
    static const HMODULE viewer = LoadLibraryExW(L"hhctrl.ocx", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!viewer) return nullptr;
    const auto show = FindExport<HWND WINAPI(HWND, const wchar_t*, UINT, DWORD_PTR)>(viewer, "HtmlHelpW");
    return show ? show(caller, file, static_cast<UINT>(command), data) : nullptr;
}

}  // namespace classlib
