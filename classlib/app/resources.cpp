/*
 * Finds strings and raw data in the running program's module and hands out views of them without
 * copying.
 */
#include "classlib/app/resources.h"

#include <string>

namespace classlib {

std::wstring_view LoadResourceText(UINT id) {
    // Given no room, the system answers where the text lies.
    const wchar_t* text = nullptr;
    // The length is 0 when the string is missing, and the pointer is then not used.
    const int length = LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring_view(text, length) : std::wstring_view();
}

std::string_view LoadResourceBytes(const char* type, UINT id) {
    const HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(id), type);
    const void* const bytes = found ? LockResource(LoadResource(nullptr, found)) : nullptr;
    if (!bytes) return {};
    return {static_cast<const char*>(bytes), SizeofResource(nullptr, found)};
}

void ShowResourceMessage(UINT id) {
    // Copied because string resources need not end in a null, which MessageBoxW relies on.
    const std::wstring text(LoadResourceText(id));
    const std::wstring title(LoadResourceText(kApplicationTitle));
    MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace classlib
