#include "engine/values/text/name_hash.h"

#include <algorithm>
#include <optional>

#include "syslayer/text/folding.h"
#include "syslayer/text/text_compare.h"

namespace engine {
namespace {

/// Both texts are terminated, and the terminator of the shorter takes part.
int CompareTexts(std::wstring_view first, std::wstring_view second) {
    const std::size_t count = std::min(first.size(), second.size()) + 1;
    const int difference = syslayer::CompareWideChars(first.data(), second.data(), count);
    // The longer text may have a NUL of its own where the shorter ends.
    return difference != 0 ? difference : static_cast<int>(first.size()) - static_cast<int>(second.size());
}

}  // namespace

FoldedName::FoldedName(std::wstring_view name) {
    if (name.size() >= kInlineUnits) {
        heap_.reset(AllocItems<wchar_t>(std::uint64_t{name.size()} + 1));
        text_ = heap_.get();
    }
    *std::ranges::copy(name, text_).out = L'\0';
    length_ = syslayer::FoldIdentifier(text_, text_);
}

std::uint32_t HashFoldedName(const wchar_t* text, std::size_t length) {
    return FoldedName{{text, length}}.Hash();
}

int CompareCountedStrings(const CountedString* first, const CountedString* second, FoldSides fold) {
    std::optional<FoldedName> foldedFirst, foldedSecond;
    if (fold == FoldSides::First || fold == FoldSides::Both) foldedFirst.emplace(first->View());
    if (fold == FoldSides::Second || fold == FoldSides::Both) foldedSecond.emplace(second->View());
    return CompareTexts(foldedFirst ? foldedFirst->View() : first->View(),
                        foldedSecond ? foldedSecond->View() : second->View());
}

int CompareCountedStringFolded(const CountedString* block, const wchar_t* text) {
    return CompareTexts(FoldedName{block->View()}.View(), text);
}

int CompareFoldedKey(const wchar_t* text, const CountedString* block) {
    return -CompareCountedStringFolded(block, text);
}

}  // namespace engine
