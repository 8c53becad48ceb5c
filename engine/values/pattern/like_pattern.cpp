#include "engine/values/pattern/like_pattern.h"

#include <algorithm>

#include "syslayer/text/char_mapping.h"

namespace engine {
namespace {

using namespace syslayer;
using enum SegmentKind;

constexpr std::wstring_view kEscapableUnits = L"$*?\\^";

struct Item {
    SegmentKind kind;
    wchar_t unit;
};

/// Reads what follows a backslash.
Item ReadEscape(std::wstring_view text, std::size_t& position) {
    const wchar_t unit = position < text.size() ? text[position] : 0;
    Item item;
    if (unit == L'n') {
        item = {NewlineRun, L'\n'};
    } else if (unit == L't') {
        item = {Literal, L'\t'};
    } else if (kEscapableUnits.find(unit) != kEscapableUnits.npos) {
        item = {Literal, unit};
    } else {
        return {Literal, L'\\'};
    }
    ++position;
    return item;
}

Item ReadItem(std::wstring_view text, std::size_t& position) {
    const wchar_t unit = text[position++];
    switch (unit) {
        case L'*': return {StarRun, unit};
        case L'?': return {QuestionRun, unit};
        case L'^': return {position == 1 ? StartAnchor : Literal, unit};
        case L'$': return {position == text.size() ? EndAnchor : Literal, unit};
        case L'\\': return ReadEscape(text, position);
        default: return {Literal, unit};
    }
}

/// Hiragana have no half-width form: they stay what they are, and only their mark is taken off.
std::uint32_t SeparateHiraganaMark(wchar_t hiragana) {
    const std::uint32_t half = ToHalfWidthChar(HiraganaToKatakana(hiragana));
    return PackUnits(KatakanaToHiragana(ToFullWidthChar(FirstUnit(half))), SecondUnit(half));
}

/// A shorter move than the one allowed is always safe, so the table holds bytes.
std::uint8_t SaturatedShift(std::size_t shift) {
    return static_cast<std::uint8_t>(std::min<std::size_t>(shift, UINT8_MAX));
}

}  // namespace

std::uint32_t FoldForLike(wchar_t unit, LikeOptions options) {
    if (options & kLikeIgnoreCase) unit = FullWidthToUpper(ToUpperChar(unit));
    if (IsAsciiChar(unit)) return unit;
    if (options & kLikeIgnoreKana) unit = HiraganaToKatakana(unit);
    if (!(options & kLikeIgnoreWidth)) return unit;
    return IsHiragana(unit) ? SeparateHiraganaMark(unit) : ToHalfWidthChar(unit);
}

void CLikePattern::CompileLikePattern(LikeOptions options) {
    std::wstring_view text = text_;
    while (!text.empty() && IsInvisibleToLike(text.back(), options)) text.remove_suffix(1);

    // Everything that can fail happens before the old segments go.
    units_.reserve(options & kLikeIgnoreWidth ? 2 * text.size() : text.size());
    segments_.reserve(text.size());
    units_.clear();
    segments_.clear();
    options_ = options;

    for (std::size_t position = 0; position < text.size();) {
        const Item item = ReadItem(text, position);
        if (!IsInvisibleToLike(item.unit, options)) AddItem(item.kind, item.unit);
    }
    BuildSkipTable();
}

void CLikePattern::AddItem(SegmentKind kind, wchar_t unit) {
    if (segments_.empty() || segments_.back().kind != kind) segments_.push_back({kind, units_.size(), 0});
    LikeSegment& segment = segments_.back();
    if (kind != Literal) {
        ++segment.count;
        return;
    }
    const std::uint32_t folded = FoldForLike(unit, options_);
    units_ += FirstUnit(folded);
    if (SecondUnit(folded) != 0) units_ += SecondUnit(folded);
    segment.count = units_.size() - segment.firstUnit;
}

void CLikePattern::BuildSkipTable() {
    // Skipping needs a literal to cover a known number of the subject's units. With these options it does
    // not.
    if (options_ & (kLikeIgnoreWidth | kLikeIgnoreControls)) return;
    const auto literal = std::ranges::find(segments_, Literal, &LikeSegment::kind);
    if (literal == segments_.end()) return;
    literal->kind = FirstLiteral;

    const std::wstring_view units = Units(*literal);
    const std::size_t length = units.size();
    skipTable_.forward.fill(SaturatedShift(length + 1));
    skipTable_.backward = skipTable_.forward;
    // Nearer occurrences come later and win.
    for (std::size_t shift = length; shift > 0; --shift) {
        skipTable_.forward[static_cast<std::uint8_t>(units[length - shift])] = SaturatedShift(shift);
        skipTable_.backward[static_cast<std::uint8_t>(units[shift - 1])] = SaturatedShift(shift);
    }
}

std::unique_ptr<CLikePattern> AllocLikePattern(std::wstring_view text, LikeOptions options) {
    auto pattern = std::make_unique<CLikePattern>(text);
    pattern->CompileLikePattern(options);
    return pattern;
}

}  // namespace engine
