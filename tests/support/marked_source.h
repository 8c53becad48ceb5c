// Macro sources that show where their error is: an arrow, which is not part of the text, stands before it.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace test {

/// "122 at 1:5"
inline std::wstring ErrorAt(int error, int line, int column) {
    return std::to_wstring(error) + L" at " + std::to_wstring(line) + L":" + std::to_wstring(column);
}

struct MarkedSource {
    explicit MarkedSource(std::wstring marked) : text(std::move(marked)) {
        const std::size_t here = text.find(L'→');
        text.erase(here, 1);
        const std::wstring_view before{text.data(), here};
        line = std::ranges::count(before, L'\n') + 1;
        column = here - (before.rfind(L'\n') + 1) + 1;
    }

    std::wstring text;
    int line;
    int column;
};

inline std::wstring Repeat(const std::wstring& text, int count) {
    std::wstring result;
    while (count-- > 0) result += text;
    return result;
}

}  // namespace test
