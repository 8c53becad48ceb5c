#include "classlib/registry_key.h"

namespace classlib {

CRegKey CRegKey::Open(HKEY root, const wchar_t* path, REGSAM access) {
    CRegKey result;
    RegOpenKeyExW(root, path, 0, access, result.key_.put());
    return result;
}

CRegKey CRegKey::Create(HKEY root, const wchar_t* path) {
    CRegKey result;
    RegCreateKeyExW(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                    result.key_.put(), nullptr);
    return result;
}

std::optional<DWORD> CRegKey::ReadDword(const wchar_t* name) const {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (!key_ ||
        RegGetValueW(key_.get(), nullptr, name, RRF_RT_DWORD, nullptr, &value, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::wstring> CRegKey::ReadPath(const wchar_t* name) const {
    wchar_t text[MAX_PATH + 1] = {};
    DWORD size = MAX_PATH * sizeof(wchar_t);
    DWORD type = REG_NONE;
    auto* bytes = reinterpret_cast<BYTE*>(text);
    if (!key_ || RegQueryValueExW(key_.get(), name, nullptr, &type, bytes, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
    return text;
}

bool CRegKey::WriteDword(const wchar_t* name, DWORD value) const {
    const auto* bytes = reinterpret_cast<const BYTE*>(&value);
    return key_ && RegSetValueExW(key_.get(), name, 0, REG_DWORD, bytes, sizeof value) == ERROR_SUCCESS;
}

bool CRegKey::WriteText(const wchar_t* name, const std::wstring& text) const {
    const DWORD size = (text.size() + 1) * sizeof(wchar_t);
    return key_ && RegSetValueExW(key_.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                  size) == ERROR_SUCCESS;
}

}  // namespace classlib
