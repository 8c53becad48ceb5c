// Finds a compiled pattern in a text.
//
// A block that starts later never ends earlier. So if the rest of the pattern cannot follow a block's
// leftmost placement, it cannot follow any other: each block is tried at most once at each position, however
// many stars there are, and nothing recurses. Nor do long runs cost more: each newline of the pattern
// remembers the end of the run of CRs it last crossed, and a search tries at most one start in each run of
// skipped controls. So a search takes time in proportion to the subject's length times the pattern's. Only a
// pattern with more than a few newlines allocates, a note for each of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/values/pattern/like_pattern.h"

namespace engine {

struct LikeMatch {
    std::uint32_t start;
    std::uint32_t end;
};

/// The leftmost match that starts at `from` or later. A star takes as little as it can, except that a final
/// one takes the rest of the subject.
std::optional<LikeMatch> FindLikeForward(const CLikePattern& pattern, std::wstring_view subject,
                                         std::uint32_t from);
/// The rightmost match that starts at `from` or earlier.
std::optional<LikeMatch> FindLikeBackward(const CLikePattern& pattern, std::wstring_view subject,
                                          std::uint32_t from);

/// The position behind the next visible character; none at the end of the subject.
std::optional<std::uint32_t> StepLikeForward(std::wstring_view subject, std::uint32_t position,
                                             LikeOptions options);
/// The position of the previous visible character; none at the start.
std::optional<std::uint32_t> StepLikeBackward(std::wstring_view subject, std::uint32_t position,
                                              LikeOptions options);

}  // namespace engine
