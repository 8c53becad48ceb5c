#include "engine/values/pattern/like_matcher.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "syslayer/text/char_mapping.h"

namespace engine {
namespace {

using enum SegmentKind;
using Segments = std::span<const LikeSegment>;

/// The segments before the first star run.
Segments FirstBlock(Segments segments) {
    return {segments.begin(), std::ranges::find(segments, StarRun, &LikeSegment::kind)};
}

/// The segments behind the last star run.
Segments LastBlock(Segments segments) {
    const auto star = std::ranges::find(segments.rbegin(), segments.rend(), StarRun, &LikeSegment::kind);
    return {star.base(), segments.end()};
}

bool StartsWith(Segments block, SegmentKind kind) {
    return !block.empty() && block.front().kind == kind;
}

std::uint32_t CountNewlines(Segments segments) {
    return std::transform_reduce(
        segments.begin(), segments.end(), std::uint32_t{0}, std::plus{},
        [](const LikeSegment& segment) { return segment.kind == NewlineRun ? segment.count : 0; });
}

/// Every unit in [start, end) is a CR, and the one at end is not.
struct CrRun {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
};

class Matcher {
public:
    Matcher(const CLikePattern& pattern, std::wstring_view subject)
        : pattern_(pattern), subject_(subject), length_(subject.size()), options_(pattern.Options()) {
        if (const std::uint32_t newlines = CountNewlines(pattern.Segments()); newlines > fewRuns_.size()) {
            manyRuns_.resize(newlines);
        }
    }

    std::optional<LikeMatch> Forward(std::uint32_t from) {
        Segments rest = pattern_.Segments();
        Segments block = FirstBlock(rest);
        std::optional<LikeMatch> match = FindFirst(block, from);
        while (match && block.size() < rest.size()) {
            rest = rest.subspan(block.size() + 1);
            if (rest.empty()) return LikeMatch{match->start, length_};
            block = FirstBlock(rest);
            const std::optional<LikeMatch> placed = FindFirst(block, match->end);
            if (!placed) return std::nullopt;
            match->end = placed->end;
        }
        return match;
    }

    /// Packs the blocks against the end of the subject to learn the latest possible start, and then matches
    /// forward from there.
    std::optional<LikeMatch> Backward(std::uint32_t from) {
        Segments rest = pattern_.Segments();
        for (std::uint32_t endLimit = length_;;) {
            const Segments block = LastBlock(rest);
            const bool isFirst = block.size() == rest.size();
            const auto start = FindLast(block, isFirst ? std::min(from, endLimit) : endLimit, endLimit);
            if (!start) return std::nullopt;
            if (isFirst) return Forward(*start);
            endLimit = *start;
            rest = rest.first(rest.size() - block.size() - 1);
        }
    }

private:
    /// The leftmost placement of a block at `from` or later.
    std::optional<LikeMatch> FindFirst(Segments block, std::uint32_t from) {
        if (StartsWith(block, EndAnchor)) from = length_;
        const std::uint32_t last = StartsWith(block, StartAnchor) ? 0 : length_;
        const bool skips = StartsWith(block, FirstLiteral);
        for (std::uint32_t start = from; start <= last;) {
            std::uint32_t end = start;
            if (PlaceBlock(block, end)) return LikeMatch{start, end};
            if (!skips) {
                start = SkipInvisible(start) + 1;
                continue;
            }
            const std::uint32_t behindWindow = start + block.front().count;
            if (behindWindow >= length_) break;
            start += pattern_.SkipTable().forward[SkipKey(behindWindow)];
        }
        return std::nullopt;
    }

    /// The rightmost start, at `from` or earlier, of a placement that ends by `endLimit`.
    std::optional<std::uint32_t> FindLast(Segments block, std::uint32_t from, std::uint32_t endLimit) {
        const bool skips = StartsWith(block, FirstLiteral);
        for (std::uint32_t start = StartsWith(block, StartAnchor) ? 0 : from;;) {
            std::uint32_t end = start;
            if (PlaceBlock(block, end) && end <= endLimit) return start;
            // A block that is not anchored to the start begins by passing over invisible characters (while
            // controls are invisible, the pattern holds no newline, the one item that would not), so the
            // other starts in this run of them would fail in the same way.
            if (start < length_ && IsInvisibleToLike(subject_[start], options_)) {
                while (start > 0 && IsInvisibleToLike(subject_[start - 1], options_)) --start;
            }
            const std::uint32_t shift =
                skips && start > 0 ? pattern_.SkipTable().backward[SkipKey(start - 1)] : 1;
            if (shift > start) return std::nullopt;
            start -= shift;
        }
    }

    // Each Place function matches at the position and moves it behind what it matched.

    bool PlaceBlock(Segments block, std::uint32_t& position) {
        newlinesPlaced_ = 0;
        for (const LikeSegment& segment : block) {
            if (!PlaceSegment(segment, position)) return false;
        }
        return true;
    }

    bool PlaceSegment(const LikeSegment& segment, std::uint32_t& position) {
        switch (segment.kind) {
            case Literal:
            case FirstLiteral: return PlaceLiteral(pattern_.Units(segment), position);
            case QuestionRun: return PlaceCharacters(segment.count, position);
            case NewlineRun: return PlaceNewlines(segment.count, position);
            case StartAnchor: return position == 0;
            case EndAnchor: position = SkipInvisible(position); return position == length_;
            case StarRun: break;  // lies between blocks
        }
        return false;
    }

    bool PlaceLiteral(std::wstring_view units, std::uint32_t& position) const {
        for (std::size_t matched = 0; matched < units.size();) {
            position = SkipInvisible(position);
            if (position == length_) return false;
            const std::uint32_t folded = Fold(subject_[position++]);
            if (units[matched++] != syslayer::FirstUnit(folded)) return false;
            const wchar_t mark = syslayer::SecondUnit(folded);
            if (mark != 0 && (matched == units.size() || units[matched++] != mark)) return false;
        }
        return true;
    }

    bool PlaceCharacters(std::uint32_t count, std::uint32_t& position) const {
        for (; count > 0; --count) {
            const std::optional<std::uint32_t> next = StepLikeForward(subject_, position, options_);
            if (!next) return false;
            position = *next;
        }
        return true;
    }

    /// A newline is a run of CR with or without an LF behind it, or an LF alone.
    bool PlaceNewlines(std::uint32_t count, std::uint32_t& position) {
        for (; count > 0; --count) {
            const std::uint32_t start = position;
            position = PassCarriageReturns(position, RunOfNewline(newlinesPlaced_++));
            if (position < length_ && subject_[position] == L'\n') ++position;
            if (position == start) return false;
        }
        return true;
    }

    /// The end of the CRs from the position on. Each newline of the pattern remembers the last run it
    /// crossed. As the start moves on, each newline moves one way only: it lands in that run or reaches it,
    /// and so reads no run twice.
    std::uint32_t PassCarriageReturns(std::uint32_t position, CrRun& seen) const {
        if (position == length_ || subject_[position] != L'\r') return position;
        if (seen.start <= position && position < seen.end) return seen.end;
        const std::uint32_t start = position;
        while (position < length_ && subject_[position] == L'\r') {
            if (position == seen.start && seen.end > seen.start) {
                position = seen.end;
                break;
            }
            ++position;
        }
        seen = {start, position};
        return position;
    }

    CrRun& RunOfNewline(std::uint32_t index) {
        return manyRuns_.empty() ? fewRuns_[index] : manyRuns_[index];
    }

    std::uint32_t SkipInvisible(std::uint32_t position) const {
        while (position < length_ && IsInvisibleToLike(subject_[position], options_)) ++position;
        return position;
    }

    std::uint32_t Fold(wchar_t unit) const { return options_ == 0 ? unit : FoldForLike(unit, options_); }
    std::uint8_t SkipKey(std::uint32_t position) const {
        return static_cast<std::uint8_t>(Fold(subject_[position]));
    }

    const CLikePattern& pattern_;
    const std::wstring_view subject_;
    const std::uint32_t length_;
    const LikeOptions options_;
    /// One for each newline of the pattern, by its place in the block. Few patterns have more than a handful.
    std::array<CrRun, 4> fewRuns_{};
    std::vector<CrRun> manyRuns_;
    std::uint32_t newlinesPlaced_ = 0;
};

}  // namespace

std::optional<LikeMatch> FindLikeForward(const CLikePattern& pattern, std::wstring_view subject,
                                         std::uint32_t from) {
    return Matcher(pattern, subject).Forward(from);
}

std::optional<LikeMatch> FindLikeBackward(const CLikePattern& pattern, std::wstring_view subject,
                                          std::uint32_t from) {
    return Matcher(pattern, subject).Backward(from);
}

std::optional<std::uint32_t> StepLikeForward(std::wstring_view subject, std::uint32_t position,
                                             LikeOptions options) {
    while (position < subject.size()) {
        if (!IsInvisibleToLike(subject[position++], options)) return position;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> StepLikeBackward(std::wstring_view subject, std::uint32_t position,
                                              LikeOptions options) {
    while (position > 0) {
        if (!IsInvisibleToLike(subject[--position], options)) return position;
    }
    return std::nullopt;
}

}  // namespace engine
