// A compiled LIKE pattern.
//
//   *  any run of characters      ^  first in the pattern: the start of the subject
//   ?  one character              $  last in the pattern: the end of the subject
//   \n a newline, \t a tab; \* \? \^ \$ \\ the character itself. Any other backslash is literal.
//
// Neighbouring items of one kind form a segment, and literals are folded once, here. The star runs cut the
// segments into blocks: inside a block each segment starts where the one before it ended.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The options of a search. The first three are also the engine's comparison mode.
using LikeOptions = std::uint32_t;
inline constexpr LikeOptions kLikeIgnoreCase = 1;
inline constexpr LikeOptions kLikeIgnoreWidth = 2;
inline constexpr LikeOptions kLikeIgnoreKana = 4;
/// Units below U+0020 are dropped from the pattern and skipped in the subject.
inline constexpr LikeOptions kLikeIgnoreControls = 8;

constexpr bool IsInvisibleToLike(wchar_t unit, LikeOptions options) {
    return unit < L' ' && (options & kLikeIgnoreControls) != 0;
}

/// The form in which a character is compared. Ignoring width takes a voiced kana apart: its mark comes as a
/// second unit, in the high half.
std::uint32_t FoldForLike(wchar_t unit, LikeOptions options);

enum class SegmentKind : std::uint8_t {
    Literal,
    FirstLiteral,  ///< The literal that the skip table describes.
    StarRun,
    QuestionRun,
    NewlineRun,
    StartAnchor,
    EndAnchor,
};

struct LikeSegment {
    SegmentKind kind;
    std::uint32_t firstUnit;  ///< Of a literal, among the pattern's folded units.
    std::uint32_t count;      ///< The folded units of a literal, the items of a run.
};

/// How far a window that failed may move, by the low byte of the folded character just beyond it.
struct LikeSkipTable {
    std::array<std::uint8_t, 256> forward;
    std::array<std::uint8_t, 256> backward;
};

class CLikePattern {
public:
    explicit CLikePattern(std::wstring_view text) : text_(text) {}

    const std::wstring& Text() const { return text_; }
    LikeOptions Options() const { return options_; }
    std::span<const LikeSegment> Segments() const { return segments_; }
    std::wstring_view Units(const LikeSegment& literal) const {
        return {units_.data() + literal.firstUnit, literal.count};
    }
    const LikeSkipTable& SkipTable() const { return skipTable_; }

    /// Compiles the text, again if need be. Every text is a valid pattern.
    void CompileLikePattern(LikeOptions options);

private:
    void AddItem(SegmentKind kind, wchar_t unit);
    void BuildSkipTable();

    std::wstring text_;
    LikeOptions options_ = 0;
    std::wstring units_;
    std::vector<LikeSegment> segments_;
    LikeSkipTable skipTable_;  ///< Valid when there is a FirstLiteral.
};

/// A pattern that is ready to match.
std::unique_ptr<CLikePattern> AllocLikePattern(std::wstring_view text, LikeOptions options);

}  // namespace engine
