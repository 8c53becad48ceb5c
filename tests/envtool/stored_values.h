// Serialised engine values, written out by hand.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/registry_tree.h"

namespace test {

using Entries = std::vector<std::pair<std::wstring, std::string>>;

inline std::string CountedText(std::wstring_view text) {
    return Words({text.size() + 1}) + Utf16Bytes(text) + std::string(sizeof(wchar_t), '\0');
}

inline std::string IntItem(DWORD number) {
    return Words({5, number});
}

inline std::string TextItem(std::wstring_view text) {
    return Words({14}) + CountedText(text);
}

inline std::string AssocItem(const Entries& entries) {
    std::string bytes = Words({19, entries.size()});
    for (const auto& [key, item] : entries) bytes += Words({257}) + CountedText(key) + item;
    return bytes;
}

/// The value " " of a settings record or of the list of system files.
inline RegValue StoredRecord(const Entries& items, const std::wstring& outerKey = L"record") {
    return Binary(std::string{"YmrDataSave", 12} + Words({1}) + AssocItem({{outerKey, AssocItem(items)}}));
}

}  // namespace test
