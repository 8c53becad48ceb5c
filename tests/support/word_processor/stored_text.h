// The little that the fake word processor keeps in compound files: streams of ASCII text.
#pragma once

#include <string>
#include <vector>

#include "classlib/com_ptr.h"

namespace test {

/// The beginning of a stream without the spaces that pad it; empty when it cannot be read.
inline std::wstring ReadStoredText(IStorage& storage, const wchar_t* name) {
    classlib::ComPtr<IStream> stream;
    if (FAILED(storage.OpenStream(name, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.put())))
        return {};
    char bytes[64];
    ULONG count = 0;
    stream->Read(bytes, sizeof bytes, &count);
    std::wstring text(bytes, bytes + count);
    return text.erase(text.find_last_not_of(L' ') + 1);
}

/// The lines that a line feed ends.
inline std::vector<std::wstring> SplitLines(std::wstring_view text) {
    std::vector<std::wstring> lines;
    for (std::size_t end; (end = text.find(L'\n')) != text.npos; text.remove_prefix(end + 1))
        lines.emplace_back(text.substr(0, end));
    return lines;
}

}  // namespace test
