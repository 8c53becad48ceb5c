#include "styleimage/server/lookup/reg_key_exchange.h"

#include <algorithm>

#include "syslayer/registry/key_tree.h"

namespace styleimage::server {
namespace {

constexpr REGSAM kWriteAccess = KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE;
constexpr DWORD kLongestName = 256;

/// Sub keys and values are enumerated by functions with the same leading parameters.
template <typename Function>
bool Enumerate(Function enumerate, HKEY key, DWORD& index, std::string& name) {
    char found[kLongestName + 1];
    DWORD length = sizeof found;
    if (enumerate(key, index, found, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return false;
    name.assign(found, length);
    ++index;
    return true;
}

}  // namespace

bool CRegKeyExchange::Open(HKEY root, const char* subKey, Direction direction) {
    direction_ = direction;
    if (!IsWriting()) return RegOpenKeyExA(root, subKey, 0, KEY_READ, key_.put()) == ERROR_SUCCESS;
    return RegCreateKeyExA(root, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, kWriteAccess, nullptr,
                           key_.put(), nullptr) == ERROR_SUCCESS;
}

bool CRegKeyExchange::ReadString(const char* name, std::string& text, const char* fallback) const {
    DWORD size = 0;
    if (Query(name, nullptr, size)) {
        // The string's own terminator serves for a value that was stored without one.
        std::string stored(size, '\0');
        if (Query(name, stored.data(), size)) {
            text = stored.c_str();
            return true;
        }
    }
    text = fallback ? fallback : "";
    return false;
}

bool CRegKeyExchange::ReadDword(const char* name, DWORD& value, std::optional<DWORD> fallback) const {
    DWORD stored = 0;
    DWORD size = sizeof stored;
    const bool found = Query(name, &stored, size);
    value = found ? stored : fallback.value_or(value);
    return found;
}

bool CRegKeyExchange::ReadBinary(const char* name, BYTE* buffer, DWORD& length,
                                 std::span<const BYTE> fallback) const {
    if (DWORD size = length; Query(name, buffer, size)) {
        length = size;
        return true;
    }
    if (fallback.data()) {
        length = std::min<DWORD>(length, fallback.size());
        std::copy_n(fallback.data(), length, buffer);
    }
    return false;
}

bool CRegKeyExchange::WriteString(const char* name, const std::string& text) const {
    return Set(name, REG_SZ, text.c_str(), text.size() + 1);
}

bool CRegKeyExchange::WriteDword(const char* name, DWORD value) const {
    return Set(name, REG_DWORD, &value, sizeof value);
}

bool CRegKeyExchange::WriteBinary(const char* name, const BYTE* data, DWORD length) const {
    return Set(name, REG_BINARY, data, length);
}

bool CRegKeyExchange::ExchangeString(const char* name, std::string& text, const char* fallback) const {
    return IsWriting() ? WriteString(name, text) : ReadString(name, text, fallback);
}

bool CRegKeyExchange::ExchangeDword(const char* name, DWORD& value, std::optional<DWORD> fallback) const {
    return IsWriting() ? WriteDword(name, value) : ReadDword(name, value, fallback);
}

bool CRegKeyExchange::ExchangeBinary(const char* name, BYTE* buffer, DWORD& length,
                                     std::span<const BYTE> fallback) const {
    return IsWriting() ? WriteBinary(name, buffer, length) : ReadBinary(name, buffer, length, fallback);
}

DWORD CRegKeyExchange::GetValueType(const char* name) const {
    DWORD type = REG_NONE;
    return RegQueryValueExA(handle(), name, nullptr, &type, nullptr, nullptr) == ERROR_SUCCESS ? type
                                                                                               : REG_NONE;
}

bool CRegKeyExchange::EnumerateSubKey(DWORD& index, std::string& name) const {
    return Enumerate(RegEnumKeyExA, handle(), index, name);
}

bool CRegKeyExchange::EnumerateValue(DWORD& index, std::string& name) const {
    return Enumerate(RegEnumValueA, handle(), index, name);
}

bool CRegKeyExchange::DeleteSubtree(HKEY parent, const char* name) {
    return SUCCEEDED(syslayer::DeleteRegKeyTree(parent, name));
}

bool CRegKeyExchange::Query(const char* name, void* data, DWORD& size) const {
    return RegQueryValueExA(handle(), name, nullptr, nullptr, static_cast<BYTE*>(data), &size) ==
           ERROR_SUCCESS;
}

bool CRegKeyExchange::Set(const char* name, DWORD type, const void* data, DWORD size) const {
    return RegSetValueExA(handle(), name, 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}

}  // namespace styleimage::server
