// Names are compared after folding, so that case and character width do not matter, and are ordered by a hash
// of the folded text. The hash is stored in member tables and compiled code: it must never change.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/values/memory/heap.h"
#include "engine/values/text/string_layout.h"

namespace engine {

/// Divides the segments of a defined object's path.
inline constexpr wchar_t kNameSeparator = 0x001C;

namespace detail {

constexpr std::uint32_t HashUpTo(const wchar_t* text, wchar_t stop) {
    std::uint8_t lanes[4]{};
    std::uint32_t length = 0;
    for (; text[length] != L'\0' && text[length] != stop; ++length) {
        lanes[length % 4] = static_cast<std::uint8_t>(lanes[length % 4] + text[length]);
    }
    return (lanes[0] | lanes[1] << 8 | lanes[2] << 16 | std::uint32_t{lanes[3]} << 24) + length;
}

}  // namespace detail

/// Sums the low bytes of the units into four byte lanes in turn, then adds the length.
constexpr std::uint32_t HashName(const wchar_t* text) {
    return detail::HashUpTo(text, L'\0');
}

constexpr std::uint32_t HashNameToSeparator(const wchar_t* text) {
    return detail::HashUpTo(text, kNameSeparator);
}

/// The folded form of a name, up to its first NUL. Only an unusually long name takes heap memory.
class FoldedName {
public:
    explicit FoldedName(std::wstring_view name);
    FoldedName(const FoldedName&) = delete;
    FoldedName& operator=(const FoldedName&) = delete;

    /// NUL-terminated.
    const wchar_t* Text() const { return text_; }
    std::uint32_t Length() const { return length_; }
    std::wstring_view View() const { return {text_, length_}; }
    std::uint32_t Hash() const { return HashName(text_); }

private:
    static constexpr std::size_t kInlineUnits = 128;

    wchar_t* text_ = inline_;
    std::uint32_t length_ = 0;
    UniqueBlock<wchar_t> heap_;
    wchar_t inline_[kInlineUnits];
};

std::uint32_t HashFoldedName(const wchar_t* text, std::size_t length);

/// Which sides of a comparison are folded first.
enum class FoldSides { None = 0, First = 1, Second = 2, Both = 3 };

// The comparisons give 0 for equal texts, else the difference of the first units that differ. A text that is
// the beginning of the other is the lesser.

int CompareCountedStrings(const CountedString* first, const CountedString* second, FoldSides fold);
/// The folded block against a text that is folded already.
int CompareCountedStringFolded(const CountedString* block, const wchar_t* text);
/// A text that is folded already against the folded block.
int CompareFoldedKey(const wchar_t* text, const CountedString* block);

}  // namespace engine
