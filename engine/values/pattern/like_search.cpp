#include "engine/values/pattern/like_search.h"

#include <algorithm>

#include "engine/values/text/str_holder.h"

namespace engine {
namespace {

using enum LikeFailure;

CountedString* Splice(std::wstring_view before, std::wstring_view middle, std::wstring_view after) {
    CountedString* const text =
        AllocCountedString(std::uint64_t{1} + before.size() + middle.size() + after.size());
    wchar_t* end = text->Units();
    for (const std::wstring_view piece : {before, middle, after}) end = std::ranges::copy(piece, end).out;
    *end = 0;
    return text;
}

}  // namespace

bool CLikeSearch::Require(bool condition, LikeFailure failure) {
    if (!condition) state_ = failure;
    return condition;
}

void CLikeSearch::SetPattern(std::wstring_view text) {
    cursor_.match.reset();
    pattern_ = AllocLikePattern(text, options_);
}

std::wstring_view CLikeSearch::GetPatternText() {
    if (!Require(pattern_ != nullptr, NoPattern)) return {};
    return pattern_->Text();
}

void CLikeSearch::SetOptions(LikeOptions options) {
    cursor_.match.reset();
    if (pattern_) pattern_->CompileLikePattern(options);
    options_ = options;
}

void CLikeSearch::SetSubjectHolder(CStrHolder& holder) {
    SetSubjectText(holder.View());
    cursor_.holder = &holder;
}

void CLikeSearch::SetSubjectText(std::wstring_view text) {
    cursor_ = {};
    cursor_.subject = text;
}

bool CLikeSearch::SetStartPosition(std::int32_t position) {
    if (!Require(cursor_.subject.has_value(), NoSubject)) return false;
    const std::uint32_t length = cursor_.subject->size();
    const std::uint32_t start = position == kEndOfSubject ? length : static_cast<std::uint32_t>(position);
    if (!Require(start <= length, PositionOutOfRange)) return false;
    cursor_.position = start;
    return true;
}

LikeResult CLikeSearch::Search() {
    if (!Require(pattern_ != nullptr, NoPattern) || !Require(cursor_.subject.has_value(), NoSubject)) {
        return LikeResult::Failed;
    }
    const auto find = direction_ == LikeDirection::Forward ? FindLikeForward : FindLikeBackward;
    cursor_.match = find(*pattern_, *cursor_.subject, cursor_.position);
    cursor_.replaced = false;
    if (!cursor_.match) return LikeResult::NotFound;
    cursor_.position = cursor_.match->start;
    return LikeResult::Found;
}

bool CLikeSearch::IsAtLastMatch() const {
    if (!cursor_.match || cursor_.position != cursor_.match->start) return false;
    // A match that was replaced by nothing is gone; what stands there now has not been looked at.
    return !cursor_.replaced || cursor_.match->end != cursor_.match->start;
}

LikeResult CLikeSearch::SearchNext() {
    if (IsAtLastMatch()) {
        const auto step = direction_ == LikeDirection::Forward ? StepLikeForward : StepLikeBackward;
        const std::optional<std::uint32_t> next = step(*cursor_.subject, cursor_.position, options_);
        if (!next) {
            cursor_.match.reset();
            return LikeResult::NotFound;
        }
        cursor_.position = *next;
    }
    return Search();
}

std::int32_t CLikeSearch::MatchPosition() {
    if (!Require(cursor_.match.has_value(), NoMatch)) return kNoMatchPosition;
    return static_cast<std::int32_t>(cursor_.match->start);
}

std::uint32_t CLikeSearch::MatchLength() {
    if (!Require(cursor_.match.has_value(), NoMatch)) return 0;
    return cursor_.match->end - cursor_.match->start;
}

void CLikeSearch::SetReplacement(std::wstring_view text) {
    replacement_.reset(MakeCountedString(text));
}

bool CLikeSearch::GetReplacement(CStrHolder& holder) {
    holder.SetText(replacement_ ? replacement_->View() : std::wstring_view{});
    return Require(replacement_ != nullptr, NoReplacement);
}

std::uint32_t CLikeSearch::CopyReplacement(wchar_t* buffer, std::uint32_t capacity) {
    if (capacity > 0) *buffer = 0;
    if (!Require(replacement_ != nullptr, NoReplacement) || replacement_->count > capacity) return 0;
    std::copy_n(replacement_->Units(), replacement_->count, buffer);
    return replacement_->Length();
}

bool CLikeSearch::Replace() {
    if (!Require(replacement_ != nullptr, NoReplacement) ||
        !Require(cursor_.subject.has_value(), NoSubject) ||
        !Require(cursor_.holder != nullptr, FixedSubject) || !Require(cursor_.match.has_value(), NoMatch)) {
        return false;
    }
    LikeMatch& match = *cursor_.match;
    const std::wstring_view old = *cursor_.subject;
    cursor_.holder->Attach(Splice(old.substr(0, match.start), replacement_->View(), old.substr(match.end)),
                           HolderMode::Owned);
    cursor_.subject = cursor_.holder->View();
    cursor_.replaced = true;
    match.end = match.start + replacement_->Length();
    // A backward search keeps its place, unless the text has shrunk past it.
    cursor_.position = direction_ == LikeDirection::Forward
                           ? match.end
                           : std::min<std::uint32_t>(cursor_.position, cursor_.subject->size());
    return true;
}

void CLikeSearch::Reset() {
    pattern_.reset();
    replacement_.reset();
    cursor_ = {};
    state_ = None;
}

}  // namespace engine
