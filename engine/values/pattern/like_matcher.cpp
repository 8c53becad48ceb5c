#include "engine/values/pattern/like_matcher.h"

#include <algorithm>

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

class Matcher {
public:
    Matcher(const CLikePattern& pattern, std::wstring_view subject)
        : pattern_(pattern), subject_(subject), length_(subject.size()), options_(pattern.Options()) {}

    std::optional<LikeMatch> Forward(std::uint32_t from) const {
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
    std::optional<LikeMatch> Backward(std::uint32_t from) const {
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
    std::optional<LikeMatch> FindFirst(Segments block, std::uint32_t from) const {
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
    std::optional<std::uint32_t> FindLast(Segments block, std::uint32_t from, std::uint32_t endLimit) const {
        const bool skips = StartsWith(block, FirstLiteral);
        for (std::uint32_t start = StartsWith(block, StartAnchor) ? 0 : from;;) {
            std::uint32_t end = start;
            if (PlaceBlock(block, end) && end <= endLimit) return start;
            const std::uint32_t shift =
                skips && start > 0 ? pattern_.SkipTable().backward[SkipKey(start - 1)] : 1;
            if (shift > start) return std::nullopt;
            start -= shift;
        }
    }

    // Each Place function matches at the position and moves it behind what it matched.

    bool PlaceBlock(Segments block, std::uint32_t& position) const {
        for (const LikeSegment& segment : block) {
            if (!PlaceSegment(segment, position)) return false;
        }
        return true;
    }

    bool PlaceSegment(const LikeSegment& segment, std::uint32_t& position) const {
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
    bool PlaceNewlines(std::uint32_t count, std::uint32_t& position) const {
        for (; count > 0; --count) {
            const std::uint32_t start = position;
            while (position < length_ && subject_[position] == L'\r') ++position;
            if (position < length_ && subject_[position] == L'\n') ++position;
            if (position == start) return false;
        }
        return true;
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
