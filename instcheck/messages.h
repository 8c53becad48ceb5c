// Warning boxes, shown only when the installer runs with a user interface. Nothing here allocates, so a lack
// of memory can be reported too.
#pragma once

#include <initializer_list>

#include "classlib/exception.h"

namespace instcheck {

/// The setting of one call from the installer.
struct Caller {
    HINSTANCE library;  ///< This DLL: it holds the texts, and the package lies beside it.
    int uiLevel;
    HWND parent;
};

bool IsMessageUiAllowed(int uiLevel);

void ShowWarningMessage(const Caller& caller, const wchar_t* text);
/// Shows a text of the string table, with the inserts in place of %1, %2 and so on.
void ShowFormattedMessage(const Caller& caller, UINT textId,
                          std::initializer_list<const wchar_t*> inserts = {});
void ShowExceptionMessage(const Caller& caller, const classlib::CException* exception);

}  // namespace instcheck
