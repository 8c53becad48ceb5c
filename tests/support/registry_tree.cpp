/*
 * Builds, stores and reads registry values as a type plus raw bytes. The builders give the same
 * byte layout that GetValue reads back, so expected and actual values compare directly. ReadTree
 * walks the keys depth first and flattens them into one map, fetching each value through GetValue.
 */
#include "tests/support/registry_tree.h"

#include <gtest/gtest.h>

#include "classlib/owners.h"

namespace test {
namespace {

// Includes the terminator, so ReadTree handles names of up to 1023 units.
constexpr DWORD kLongestName = 1024;

// Paths are relative to the key where the reading began: its own value v appears as ":v", and a
// value v of its subkey A as "A:v" next to "A\". A key that cannot be opened adds nothing.
void ReadInto(RegTree& tree, HKEY parent, const std::wstring& name, const std::wstring& path) {
    classlib::UniqueKey key;
    if (RegOpenKeyExW(parent, name.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS) return;
    std::wstring item(kLongestName, L'\0');
    // The call replaces `length` with the length of the name it found, so the full size has to be
    // restored for each round.
    for (DWORD index = 0, length = kLongestName;
         RegEnumValueW(key.get(), index, item.data(), &length, nullptr, nullptr, nullptr, nullptr) ==
         ERROR_SUCCESS;
         ++index, length = kLongestName) {
        // The buffer keeps its full size, so c_str() is what cuts the name at its terminator.
        tree[path + L':' + item.c_str()] = GetValue(key.get(), L"", item.c_str());
    }
    for (DWORD index = 0; RegEnumKeyW(key.get(), index, item.data(), kLongestName) == ERROR_SUCCESS;
         ++index) {
        const std::wstring childPath = (path.empty() ? path : path + L'\\') + item.c_str();
        tree[childPath + L'\\'] = {};
        ReadInto(tree, key.get(), item.c_str(), childPath);
    }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const RegValue& value) {
    // PrintToString escapes zero bytes, which keeps binary data readable in a failure message.
    return out << "type " << value.type << ' ' << testing::PrintToString(value.data);
}

RegValue Dword(DWORD number) {
    return {REG_DWORD, Words({number})};
}

RegValue Text(std::wstring_view text) {
    // The stored size of a text includes its terminator: "ab" gives six bytes, 61 00 62 00 00 00.
    return {REG_SZ, Utf16Bytes(text) + std::string(sizeof(wchar_t), '\0')};
}

RegValue Binary(std::string_view bytes) {
    return {REG_BINARY, std::string{bytes}};
}

std::string Words(std::initializer_list<DWORD> words) {
    return {reinterpret_cast<const char*>(words.begin()), words.size() * sizeof(DWORD)};
}

std::string Utf16Bytes(std::wstring_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)};
}

void PutValue(HKEY root, const std::wstring& key, const std::wstring& name, const RegValue& value) {
    // The system looks at the unit behind a text, and counts it in when it is a terminator.
    const std::string padded = value.data + "..";
    // The size leaves out the two padding bytes, so four bytes of text without a terminator are
    // stored as four.
    EXPECT_EQ(RegSetKeyValueW(root, key.c_str(), name.c_str(), value.type, padded.data(), value.data.size()),
              ERROR_SUCCESS);
}

RegValue GetValue(HKEY root, const std::wstring& key, const std::wstring& name) {
    classlib::UniqueKey opened;
    RegValue value;
    // The first query gives only the type and the size; the second fills the buffer that was sized
    // from it.
    DWORD size = 0;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, opened.put()) != ERROR_SUCCESS ||
        RegQueryValueExW(opened.get(), name.c_str(), nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS) {
        return {};
    }
    value.data.resize(size);
    RegQueryValueExW(opened.get(), name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(value.data.data()),
                     &size);
    return value;
}

bool KeyExists(HKEY root, const std::wstring& key) {
    classlib::UniqueKey opened;
    // A key that exists but may not be read also counts as missing.
    return RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, opened.put()) == ERROR_SUCCESS;
}

RegTree ReadTree(HKEY root, const std::wstring& key) {
    RegTree tree;
    ReadInto(tree, root, key, L"");
    return tree;
}

}  // namespace test
