// Registry trees written and read with the system's own wide calls, so that a test sees the registry
// independently of the code under test. A tree reads as a map from "key\path:value name" to the value;
// every key also appears as "key\path\".
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include "classlib/win32.h"

namespace test {

struct RegValue {
    DWORD type = REG_NONE;
    std::string data;

    bool operator==(const RegValue&) const = default;
};
std::ostream& operator<<(std::ostream& out, const RegValue& value);

RegValue Dword(DWORD number);
RegValue Text(std::wstring_view text);
RegValue Binary(std::string_view bytes);

/// The little-endian bytes of 32-bit words, and the bytes of UTF-16 text.
std::string Words(std::initializer_list<DWORD> words);
std::string Utf16Bytes(std::wstring_view text);

using RegTree = std::map<std::wstring, RegValue>;

/// Sets a value, creating its key first.
void PutValue(HKEY root, const std::wstring& key, const std::wstring& name, const RegValue& value);
/// A default RegValue when it is missing.
RegValue GetValue(HKEY root, const std::wstring& key, const std::wstring& name);
bool KeyExists(HKEY root, const std::wstring& key);
/// Everything below `key`; empty when it is missing.
RegTree ReadTree(HKEY root, const std::wstring& key);

}  // namespace test
