// An open registry key for the Unicode programs. A key that could not be opened is empty; reading it finds
// nothing and writing it fails, so callers need not test each step.
#pragma once

#include <optional>
#include <string>

#include "classlib/owners.h"

namespace classlib {

class CRegKey {
public:
    static CRegKey Open(HKEY root, const wchar_t* path, REGSAM access = KEY_READ);
    static CRegKey Create(HKEY root, const wchar_t* path);

    explicit operator bool() const { return static_cast<bool>(key_); }

    std::optional<DWORD> ReadDword(const wchar_t* name) const;
    /// A text value, whether or not it was stored with its terminator. Nothing when it is too long for a
    /// path.
    std::optional<std::wstring> ReadPath(const wchar_t* name) const;
    bool WriteDword(const wchar_t* name, DWORD value) const;
    bool WriteText(const wchar_t* name, const std::wstring& text) const;

private:
    UniqueKey key_;
};

}  // namespace classlib
