#include "engine/values/pattern/like_operator.h"

#include <memory>

#include "engine/values/conversion/conversions.h"
#include "engine/values/errors/raise.h"
#include "engine/values/pattern/like_search.h"
#include "engine/values/state/option_word.h"
#include "engine/values/text/value_allocator.h"

namespace engine {
namespace {

CStrHolder TextOf(const ValueRecord& value) {
    CStrHolder text;
    ValueAsText(value, text);
    return text;
}

CLikeSearch SearchFor(const CountedString& pattern) {
    CLikeSearch search;
    search.SetOptions(GetComparisonMode());
    search.SetPattern(pattern.View());
    return search;
}

bool OccursIn(const CountedString& subject, CLikeSearch& search) {
    search.SetSubjectText(subject.View());
    const LikeResult result = search.Search();
    if (result == LikeResult::Failed) RaiseLikeSearchError(static_cast<int>(search.State()));
    return result == LikeResult::Found;
}

}  // namespace

bool LikeMatchText(const CountedString& subject, const CountedString& pattern) {
    CLikeSearch search = SearchFor(pattern);
    return OccursIn(subject, search);
}

bool ApplyLike(const ValueRecord& subject, const ValueRecord& pattern) {
    CStrHolder subjectText = TextOf(subject);
    // Resolving the pattern can run macro code, which may change the variable that lent the subject.
    if (pattern.type.IsIndirect()) subjectText.MakeIndependent();
    return LikeMatchText(*subjectText.block, *TextOf(pattern).block);
}

bool ApplyMatch(const ValueRecord& subject, const ValueRecord& pattern) {
    TextOf(subject);
    TextOf(pattern);
    return false;
}

CLikeSearch* CompileLikeConstant(const ValueAllocator& arena, const CountedString& pattern) {
    return new (arena.AllocateBytes(sizeof(CLikeSearch))) CLikeSearch(SearchFor(pattern));
}

CLikeSearch* CompileMatchConstant(const ValueAllocator&, const CountedString&) {
    return nullptr;
}

void DestroyLikeConstant(CLikeSearch* search) noexcept {
    if (search) std::destroy_at(search);
}

bool MatchPrecompiledLike(const ValueRecord& subject, CLikeSearch& search) {
    return OccursIn(*TextOf(subject).block, search);
}

}  // namespace engine
