/*
 * Checks the search object that keeps a pattern, options, subject, position and replacement
 * between calls, and the like operators. A search first receives its pattern, direction and
 * subject, then a start position, and from there steps from match to match, replacing on the way
 * if asked. When something is missing, the call fails and State tells why. The operator tests show
 * which options apply to a pattern given at run time and to one compiled beforehand.
 */
#include "engine/values/pattern/like_search.h"

#include <vector>

#include "classlib/scope_exit.h"
#include "engine/values/memory/arena.h"
#include "engine/values/pattern/like_operator.h"
#include "engine/values/state/option_word.h"
#include "engine/values/text/value_allocator.h"
#include "tests/support/values/engine_values.h"

namespace engine {
namespace {

using enum LikeDirection;
using test::String;

// The caller's holder has to outlive the returned search, because Replace writes its changes into
// that holder.
CLikeSearch SearchIn(CStrHolder& subject, std::wstring_view pattern, LikeDirection direction) {
    CLikeSearch search;
    search.SetPattern(pattern);
    search.SetDirection(direction);
    search.SetSubjectHolder(subject);
    // Comes after the subject, since a position is checked against the subject's length.
    EXPECT_TRUE(search.SetStartPosition(direction == Forward ? 0 : CLikeSearch::kEndOfSubject));
    return search;
}

std::vector<int> AllPositions(std::wstring_view text, std::wstring_view pattern, LikeDirection direction) {
    CStrHolder subject(text);
    CLikeSearch search = SearchIn(subject, pattern, direction);
    std::vector<int> positions;
    while (search.SearchNext() == LikeResult::Found) positions.push_back(search.MatchPosition());
    return positions;
}

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view pattern, std::wstring_view replacement,
                        LikeDirection direction) {
    CStrHolder subject(text);
    CLikeSearch search = SearchIn(subject, pattern, direction);
    search.SetReplacement(replacement);
    // The loop ends only if the search passes over the text just inserted: the replacement "aba"
    // contains the pattern "a" itself.
    while (search.SearchNext() == LikeResult::Found) {
        EXPECT_TRUE(search.Replace());
        // After a replacement the match denotes the new text, no longer the old one.
        EXPECT_EQ(search.MatchLength(), replacement.size());
    }
    return std::wstring(subject.View());
}

TEST(LikeSearch, WalksOverAllMatches) {
    EXPECT_EQ(AllPositions(L"abcabc", L"bc", Forward), (std::vector{1, 4}));
    EXPECT_EQ(AllPositions(L"abcabc", L"bc", Backward), (std::vector{4, 1}));
    // The next search begins one unit after the start of the last match, not after its end, so
    // overlapping matches are found.
    EXPECT_EQ(AllPositions(L"aaa", L"aa", Forward), (std::vector{0, 1}));
    // An empty pattern matches before each unit and once more at the end, and the search must
    // still advance after a match of length zero.
    EXPECT_EQ(AllPositions(L"ab", L"", Forward), (std::vector{0, 1, 2}));
    EXPECT_EQ(AllPositions(L"ab", L"", Backward), (std::vector{2, 1, 0}));
}

TEST(LikeSearch, ReplacesWithoutFindingItsOwnReplacement) {
    for (const LikeDirection direction : {Forward, Backward}) {
        EXPECT_EQ(ReplaceAll(L"a-aa", L"a", L"aba", direction), L"aba-abaaba");
        EXPECT_EQ(ReplaceAll(L"aa-a", L"a", L"", direction), L"-");
        // The star takes the shortest stretch in both directions, so each bracketed part is
        // replaced on its own instead of one match running from the first < to the last >.
        EXPECT_EQ(ReplaceAll(L"<x> <yy>!", L"<*>", L".", direction), L". .!");
    }
}

TEST(LikeSearch, CompilesAgainWhenTheOptionsChange) {
    CStrHolder subject(L"xABC");
    CLikeSearch search = SearchIn(subject, L"abc", Forward);
    EXPECT_EQ(search.Search(), LikeResult::NotFound);
    // The pattern was already compiled for the search above, so the new options must lead to
    // another compilation from the stored text.
    search.SetOptions(kLikeIgnoreCase);
    EXPECT_EQ(search.Search(), LikeResult::Found);
    EXPECT_EQ(search.GetPatternText(), L"abc");
}

TEST(LikeSearch, SaysWhatIsMissing) {
    using enum LikeFailure;
    CLikeSearch search;
    // The state is read only after a failure; a success counts as None.
    const auto failure = [&search](bool succeeded) { return succeeded ? None : search.State(); };
    EXPECT_EQ(failure(search.Search() != LikeResult::Failed), NoPattern);
    search.SetPattern(L"b");
    EXPECT_EQ(failure(search.Search() != LikeResult::Failed), NoSubject);
    // Subject and replacement are both missing here, and the replacement is reported first.
    EXPECT_EQ(failure(search.Replace()), NoReplacement);
    search.SetReplacement(L"xy");
    EXPECT_EQ(failure(search.Replace()), NoSubject);

    search.SetSubjectText(L"abc");
    // The subject has three units, so 3 would be its end and 4 lies beyond it.
    EXPECT_EQ(failure(search.SetStartPosition(4)), PositionOutOfRange);
    EXPECT_EQ(failure(search.MatchPosition() != CLikeSearch::kNoMatchPosition), NoMatch);
    EXPECT_EQ(failure(search.SetStartPosition(-2)), PositionOutOfRange);
    // The match is found, but a subject given as text cannot be changed; only a holder can.
    EXPECT_EQ(failure(search.Search() == LikeResult::Found && search.Replace()), FixedSubject);

    CStrHolder subject(L"abc");
    search.SetSubjectHolder(subject);
    // The match found in the previous subject must not carry over to the new one.
    EXPECT_EQ(failure(search.Replace()), NoMatch);
    EXPECT_EQ(subject.View(), L"abc");

    wchar_t buffer[] = L"??";
    // Two units cannot hold "xy" and its terminator, so nothing is copied and the buffer becomes
    // an empty string. Three suffice, and the returned length leaves the terminator out.
    EXPECT_EQ(search.CopyReplacement(buffer, 2), 0u);
    EXPECT_STREQ(buffer, L"");
    EXPECT_EQ(search.CopyReplacement(buffer, 3), 2u);
    EXPECT_STREQ(buffer, L"xy");

    search.Reset();
    EXPECT_EQ(failure(search.GetReplacement(subject)), NoReplacement);
    // The holder still contained "abc", so a failed request must clear its output.
    EXPECT_EQ(subject.View(), L"");
}

TEST(LikeOperator, ComparesTheTextsOfItsOperandsUnderTheOptionsInForce) {
    // Both numbers are compared as texts, and "34" may lie anywhere within "12345".
    EXPECT_TRUE(ApplyLike(test::Integer(12345), test::Integer(34)));
    EXPECT_FALSE(ApplyLike(String(L"ＡＢＣ"), String(L"a?c")));
    EXPECT_FALSE(ApplyMatch(String(L"abc"), String(L"abc")));
    const classlib::ScopedValue options(EngineOptionWord(), kDefaultOptions | kOptionCompareText);
    // Comparing as text ignores both case and width here; without either, the full-width capitals
    // would not match.
    EXPECT_TRUE(ApplyLike(String(L"ＡＢＣ"), String(L"a?c")));
}

TEST(LikeOperator, AConstantPatternKeepsTheOptionsItWasCompiledUnder) {
    static constexpr StaticCountedString kPattern{L"b?"};
    Arena arena;
    CLikeSearch* search;
    {
        // The changed options end with this block, so the matches below run under the earlier ones
        // and can ignore case only if the compiled pattern kept its own.
        const classlib::ScopedValue options(EngineOptionWord(), kDefaultOptions | kOptionCompareText);
        search = CompileLikeConstant(ValueAllocator(arena), kPattern);
    }
    EXPECT_TRUE(MatchPrecompiledLike(String(L"aaaBC"), *search));
    // The same search object is used again. Its last match began at 3, beyond the end of this
    // subject, so no earlier position may carry over.
    EXPECT_TRUE(MatchPrecompiledLike(String(L"BC"), *search));
    // The B is the last unit and leaves nothing for the question mark.
    EXPECT_FALSE(MatchPrecompiledLike(String(L"CB"), *search));
    // Has to happen while the arena that supplied the allocator still exists.
    DestroyLikeConstant(search);
}

}  // namespace
}  // namespace engine
