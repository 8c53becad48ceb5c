// A settings record that is kept as plain registry values, in a user key, a machine key or both. The user
// key, when it is open, is tried first for everything.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "classlib/owners.h"

namespace envtool {

class RecordKeys {
public:
    /// True when either key exists. The user's is used only where users may have settings of their own.
    bool OpenKeysForRead(const std::string& path, bool userCustomisable);
    /// Creates the user key if that is allowed and possible, else the machine key if that is allowed.
    bool OpenKeysForWrite(const std::string& path, bool userCustomisable, bool userOnly);

    bool QueryValue(const char* name, void* buffer, DWORD* size, DWORD* type) const;
    bool QueryValueSize(const char* name, DWORD* size, DWORD* type) const {
        return QueryValue(name, nullptr, size, type);
    }
    bool QueryRaw(const char* name, void* buffer, DWORD* size) const {
        return QueryValue(name, buffer, size, nullptr);
    }
    bool QueryDword(const char* name, DWORD* value) const;

    /// A REG_SZ in code page 932, or marked UTF-16 text.
    std::optional<std::wstring> QueryText(const char* name) const;
    /// `*length` is the buffer's units and becomes the text's. A marked text that is too long is cut;
    /// a REG_SZ that is too long fails.
    bool QueryText(const char* name, wchar_t* buffer, DWORD* length) const;

    bool SetValue(const char* name, const void* data, DWORD size, DWORD type);
    /// As marked UTF-16 text, or as a REG_SZ whose size leaves out the terminator.
    bool WriteText(const char* name, std::wstring_view text, bool wideForm);

private:
    classlib::UniqueKey userKey_;
    classlib::UniqueKey machineKey_;
};

}  // namespace envtool
