// A search for a LIKE pattern: the pattern, a cursor over a subject, the last match, and a text to put in
// its place. The subject is only borrowed and must outlive the searches in it.
//
// Nothing here raises, except for lack of memory. A member that fails says so in its result and leaves the
// reason in State().
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/values/pattern/like_matcher.h"
#include "engine/values/text/counted_string.h"

namespace engine {

class CStrHolder;

/// Raised as engine error 215 + code.
enum class LikeFailure : std::int32_t {
    None = 0,
    NoSubject = 1,
    PositionOutOfRange = 2,
    NoMatch = 3,
    NoReplacement = 4,
    FixedSubject = 5,
    NoPattern = 6,
};

enum class LikeResult { Failed, Found, NotFound };
enum class LikeDirection { Forward, Backward };

class CLikeSearch {
public:
    /// For SetStartPosition.
    static constexpr std::int32_t kEndOfSubject = -1;
    /// From MatchPosition.
    static constexpr std::int32_t kNoMatchPosition = -2;

    /// The latest failure. Success does not clear it.
    LikeFailure State() const { return state_; }

    void SetPattern(std::wstring_view text);
    /// Terminated; its data is null when there is no pattern.
    std::wstring_view GetPatternText();
    void SetOptions(LikeOptions options);
    LikeOptions GetOptions() const { return options_; }
    void SetDirection(LikeDirection direction) { direction_ = direction; }

    /// Searches the holder's text, which Replace may then change.
    void SetSubjectHolder(CStrHolder& holder);
    /// Searches a text that cannot be changed.
    void SetSubjectText(std::wstring_view text);
    [[nodiscard]] bool SetStartPosition(std::int32_t position);

    /// Searches from the cursor, and moves it to the start of the match.
    LikeResult Search();
    /// As Search, but does not find the last match again.
    LikeResult SearchNext();
    std::int32_t MatchPosition();
    std::uint32_t MatchLength();

    void SetReplacement(std::wstring_view text);
    /// Gives the empty text when there is no replacement.
    bool GetReplacement(CStrHolder& holder);
    /// Answers the length. A replacement that does not fit with its terminator gives the empty text.
    std::uint32_t CopyReplacement(wchar_t* buffer, std::uint32_t capacity);
    /// Puts the replacement in place of the match and makes it the match. A forward search goes on behind it.
    [[nodiscard]] bool Replace();

    /// Forgets the pattern, the replacement, the subject and the state. Options and direction stay.
    void Reset();

private:
    struct Cursor {
        std::optional<std::wstring_view> subject;
        CStrHolder* holder = nullptr;  ///< Null for a fixed text.
        std::uint32_t position = 0;
        std::optional<LikeMatch> match;
        bool replaced = false;
    };

    /// Records the failure unless the condition holds, and answers the condition.
    bool Require(bool condition, LikeFailure failure);
    bool IsAtLastMatch() const;

    LikeFailure state_ = LikeFailure::None;
    std::unique_ptr<CLikePattern> pattern_;
    UniqueCountedString replacement_;
    LikeOptions options_ = 0;
    LikeDirection direction_ = LikeDirection::Forward;
    Cursor cursor_;
};

}  // namespace engine
