/*
 * Builds the warning texts in fixed stack buffers and passes them to ShowWarningMessage, where the
 * installer's interface level decides whether a box appears. A text that cannot be loaded or
 * formatted shows nothing, except for exceptions, which fall back to a fixed English text.
 */
#include "instcheck/messages.h"

#include <msi.h>

#include <iterator>

#include "instcheck/message_ids.h"

namespace instcheck {
namespace {

constexpr wchar_t kCaption[] = L"リヴォ2026 体験版";
// The low three bits hold the level itself and higher bits are flags. A basic level with progress
// only, 0x43, masks to 3, and its flag 0x40 then forbids the box.
constexpr int kUiLevelMask = 7;
constexpr std::size_t kTextCapacity = 1024;

}  // namespace

bool IsMessageUiAllowed(int uiLevel) {
    switch (uiLevel & kUiLevelMask) {
        case INSTALLUILEVEL_NONE: return false;
        case INSTALLUILEVEL_BASIC: return !(uiLevel & INSTALLUILEVEL_PROGRESSONLY);
        default: return true;
    }
}

void ShowWarningMessage(const Caller& caller, const wchar_t* text) {
    if (text && IsMessageUiAllowed(caller.uiLevel))
        MessageBoxW(caller.parent, text, kCaption, MB_ICONWARNING);
}

void ShowFormattedMessage(const Caller& caller, UINT textId, std::initializer_list<const wchar_t*> inserts) {
    wchar_t pattern[kTextCapacity];
    wchar_t text[2 * kTextCapacity];
    // With FORMAT_MESSAGE_ARGUMENT_ARRAY this pointer is read as an array of pointer-sized values,
    // so the storage of the inserts serves directly as the arguments.
    auto* arguments = reinterpret_cast<va_list*>(const_cast<wchar_t**>(inserts.begin()));
    if (LoadStringW(caller.library, textId, pattern, std::size(pattern)) &&
        FormatMessageW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY, pattern, 0,
                       LANG_USER_DEFAULT, text, std::size(text), arguments)) {
        ShowWarningMessage(caller, text);
    }
}

void ShowExceptionMessage(const Caller& caller, const classlib::CException* exception) {
    wchar_t text[kTextCapacity];
    const bool found = (exception && classlib::GetErrorMessage(*exception, text)) ||
                       LoadStringW(caller.library, IDS_UNKNOWN_ERROR, text, std::size(text));
    ShowWarningMessage(caller, found ? text : L"Unknown Error");
}

}  // namespace instcheck
