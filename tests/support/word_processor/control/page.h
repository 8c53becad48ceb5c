// The document inside a fake control, and its picture.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "classlib/com_ptr.h"

namespace test::control {

/// How the paragraphs of one style look. Each auto-style set varies it.
struct Look {
    std::wstring_view name;
    int size;    ///< In pixels.
    int indent;  ///< In characters; negative puts the text at the end of the line.
    bool heading;
    const wchar_t* mark;
};

/// Null when the word processor has no style of that name.
const Look* FindLook(std::wstring_view name);

struct Paragraph {
    std::wstring text;
    const Look* look = nullptr;
};

struct Page {
    /// As the template document has it; "blank" until one is opened.
    std::wstring layout = L"blank";
    std::vector<Paragraph> paragraphs;
    std::size_t cursor = 0;
    classlib::ComPtr<IStorage> autoStyles;
    /// The content of the storage's stream "Sets", when the set was selected.
    std::wstring setsName;
    int setNumber = 0;

    bool WritesDown() const { return layout.starts_with(L"down"); }
};

/// A bitmap file that shows the page. Behind its pixels follows, in UTF-16, what it shows: a line with the
/// layout, the name of the sets and the set number, then "style|text" for each paragraph.
std::string Render(const Page& page);

}  // namespace test::control
