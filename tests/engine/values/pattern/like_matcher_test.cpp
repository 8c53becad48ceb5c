/*
 * Checks the compiled pattern matcher that searches forward or backward from a given start.
 * Results are turned into short texts such as "1-4" so that tables of cases stay readable. Fixed
 * rows pin down the rules for stars, anchors, newlines and ignored differences, and long inputs
 * check that the work stays bounded. Finally a simple backtracking matcher serves as a model, and
 * both directions must agree with it on random input.
 */
#include "engine/values/pattern/like_matcher.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace engine {
namespace {

// The end is exclusive: "1-4" covers the units 1, 2 and 3, and "0-0" is an empty match, which
// differs from "none".
std::string Span(std::optional<LikeMatch> match) {
    return match ? std::to_string(match->start) + "-" + std::to_string(match->end) : "none";
}

std::string Find(std::wstring_view subject, std::wstring_view pattern, LikeOptions options = 0) {
    // The compiled pattern is a temporary that lives to the end of this expression, by which time
    // the match is already text.
    return Span(FindLikeForward(*AllocLikePattern(pattern, options), subject, 0));
}

// An inner star takes as little as it can, so a*b in "xabcbx" ends at 3, while outer stars reach
// to both ends of the subject. One newline in a pattern covers any run of CRs with an optional LF,
// but not LF followed by CR, which counts as two. Anchors act only at the outer ends of a pattern;
// elsewhere ^ and $ are ordinary characters.
TEST(LikeMatcher, FindsTheLeftmostMatch) {
    const struct {
        const wchar_t* subject;
        const wchar_t* pattern;
        LikeOptions options;
        const char* expected;
    } kRows[] = {
        {L"", L"", 0, "0-0"},
        {L"xabcx", L"abc", 0, "1-4"},
        {L"xabcx", L"*b*", 0, "0-5"},
        {L"xabcbx", L"a*b", 0, "1-3"},
        {L"xabcx", L"^abc", 0, "none"},
        {L"xabcx", L"abc$", 0, "none"},
        {L"abc", L"^a?c$", 0, "0-3"},
        {L"a$b^", L"a$b^", 0, "0-4"},
        {L"ab a*?$", L"a\\*\\?\\$", 0, "3-7"},
        {L"x^\\\t", L"\\^\\\\\\t", 0, "1-4"},
        {L"a\\b\\", L"a\\b\\", 0, "0-4"},
        {L"x\r\ny", L"x\\ny", 0, "0-4"},
        {L"x\r\r\ny", L"x\\ny", 0, "0-5"},
        {L"x\n\ry", L"x\\n\\ny", 0, "0-4"},
        {L"x\n\ny", L"x\\ny", 0, "none"},

        {L"xABC", L"abc", 0, "none"},
        {L"xAＢC", L"aｂc", kLikeIgnoreCase, "1-4"},
        {L"ａｂ", L"ab", kLikeIgnoreCase, "none"},
        {L"ａｂ", L"AB", kLikeIgnoreCase | kLikeIgnoreWidth, "0-2"},
        {L"xアイ", L"あい", kLikeIgnoreKana, "1-3"},
        {L"xｶﾞｷ", L"ガキ", kLikeIgnoreWidth, "1-4"},
        {L"xガキ", L"ｶﾞｷ", kLikeIgnoreWidth, "1-3"},
        {L"ガ", L"カ", kLikeIgnoreWidth, "none"},
        {L"か゛", L"が", kLikeIgnoreWidth, "0-2"},
        {L"ｶﾞ", L"が", kLikeIgnoreWidth, "none"},
        {L"ｶﾞ", L"が", kLikeIgnoreWidth | kLikeIgnoreKana, "0-2"},

        {L"xa\tbc", L"abc", kLikeIgnoreControls, "1-5"},
        {L"ab", L"a\\n\tb", kLikeIgnoreControls, "0-2"},
        {L"\ta\tb\r\n", L"^a?$\n", kLikeIgnoreControls, "0-6"},
        {L"a\t", L"a?", kLikeIgnoreControls, "none"},
    };
    for (const auto& row : kRows) {
        // The address difference gives the zero-based row number, which works because the loop
        // variable is a reference into the table.
        EXPECT_EQ(Find(row.subject, row.pattern, row.options), row.expected) << "row " << &row - kRows;
    }
}

TEST(LikeMatcher, CopesWithManyStarsAndLongRuns) {
    const std::wstring subject(70'000, L'a');
    // The subject has no b, so a matcher that tried each way of dividing the run among the stars
    // would practically never finish.
    const auto stars = AllocLikePattern(L"*a*a*a*a*a*a*a*a*b", 0);
    EXPECT_FALSE(FindLikeForward(*stars, subject, 0));
    EXPECT_FALSE(FindLikeBackward(*stars, subject, subject.size()));

    // Both this pattern and the literal below are longer than 65535 units, so lengths kept in 16
    // bits would fail here.
    EXPECT_EQ(Find(subject, std::wstring(66'000, L'?')), "0-66000");
    const std::wstring literal = L'b' + subject;
    // The literal has 70001 units and starts after three others, hence the end at 70004.
    EXPECT_EQ(Find(L"xyz" + literal, literal), "3-70004");
}

TEST(LikeMatcher, TreatsEveryStartInARunAlike) {
    // A newline takes all the CRs it meets, so starts inside one run reach the same end, yet each start
    // stands for itself. Under invisible controls, so does a start inside a run of them.
    const struct {
        const wchar_t* subject;
        const wchar_t* pattern;
        LikeOptions options;
        // The first start to be tried. A backward search goes down from here, but the match itself
        // may reach beyond it: searching for "b" from 3 can give "3-5".
        std::uint32_t from;
        bool backward;
        // For "\r\r\n\nx" the first newline takes units 0 to 2, the second takes unit 3, and x
        // ends the match at 5. Three CRs alone cannot satisfy two newlines, since the first one
        // leaves nothing over.
        const char* expected;
    } kRows[] = {
        {L"\r\r\r", L"\\n\\nx", 0, 0, false, "none"},
        {L"\r\r\r\nx", L"\\n\\nx", 0, 0, false, "none"},
        {L"\r\r\n\nx", L"\\n\\nx", 0, 0, false, "0-5"},
        {L"x\r\r\n\r\ny", L"\\n\\ny", 0, 0, false, "1-7"},
        {L"\r\r\ry", L"?\\ny", 0, 0, false, "0-4"},
        {L"\r\r\ry", L"*\\n?x", 0, 0, false, "none"},
        {L"\r\r\r\ny", L"*\\n?", 0, 2, false, "2-5"},
        {L"\r\n\r", L"\\n$", 0, 0, false, "2-3"},
        {L"\r\r\n\r\r\r\nx", L"\\n?\\nx", 0, 0, false, "0-8"},
        {L"\r\r\n\r\n\n\r\r\r\n\rx", L"\\n\\n\\n\\n\\nx", 0, 0, false, "0-12"},
        {L"\r\r\n\r\n\n\r\r\r\n\rx", L"\\n\\n\\n\\n\\nx", 0, 12, true, "2-12"},
        {L"\r\r\r", L"\\n", 0, 3, true, "2-3"},
        {L"\r\r\rx", L"\\nx", 0, 4, true, "2-4"},
        {L"\r\r\r\r", L"\\n\\n", 0, 4, true, "none"},
        {L"\r\r\n\r\r", L"\\n?\\n", 0, 5, true, "2-5"},

        {L"a\t\t\tb", L"b", kLikeIgnoreControls, 3, true, "3-5"},
        {L"a\t\t\tb", L"ab", kLikeIgnoreControls, 3, true, "0-5"},
        {L"\t\t\t", L"x$", kLikeIgnoreControls, 3, true, "none"},
        {L"x\t\t\t", L"x$", kLikeIgnoreControls, 4, true, "0-4"},
        {L"a\t\tb\t\tc", L"?c", kLikeIgnoreControls, 7, true, "3-7"},
        {L"\t\x01\ta\t", L"^a", kLikeIgnoreControls, 5, true, "0-4"},
        {L"\t\ra\r\t", L"a?", kLikeIgnoreControls, 5, true, "none"},
        {L"\t\t\ta\t\tb", L"a*b", kLikeIgnoreControls, 0, false, "0-7"},
    };
    for (const auto& row : kRows) {
        const auto pattern = AllocLikePattern(row.pattern, row.options);
        const auto find = row.backward ? FindLikeBackward : FindLikeForward;
        EXPECT_EQ(Span(find(*pattern, row.subject, row.from)), row.expected) << "row " << &row - kRows;
    }

    const std::wstring crs(50'000, L'\r');
    const auto twoNewlines = AllocLikePattern(L"\\n?\\nx", 0);
    // The first newline takes 50001 units, the question mark one CR, the second newline the other
    // 49999, and x is the last unit.
    EXPECT_EQ(Span(FindLikeForward(*twoNewlines, crs + L'\n' + crs + L'x', 0)), "0-100002");
    // The highest start that works is the LF at 50000. From any later CR the first newline would
    // run right up to the x.
    EXPECT_EQ(Span(FindLikeBackward(*twoNewlines, crs + L'\n' + crs + L'x', 100'002)), "50000-100002");
    // Scanning the rest of the run again for each of its 50000 starts would take quadratic time.
    EXPECT_FALSE(FindLikeForward(*twoNewlines, crs + L'y', 0));
    const std::wstring tabs(50'000, L'\t');
    EXPECT_EQ(Span(FindLikeBackward(*AllocLikePattern(L"a?b", kLikeIgnoreControls),
                                    L'a' + tabs + L'c' + tabs + L'b', 100'003)),
              "0-100003");
}

/// Matches at one place by trying every length for every star, shortest first. 'N' stands for a newline.
std::optional<std::uint32_t> Backtrack(std::wstring_view subject, std::uint32_t at,
                                       std::wstring_view pattern) {
    if (pattern.empty()) return at;
    // Trailing stars take everything that is left, unlike inner ones, which take the least.
    if (pattern.find_first_not_of(L'*') == pattern.npos) return subject.size();
    const std::wstring_view rest = pattern.substr(1);
    switch (pattern[0]) {
        // The start of the subject is meant, not the start of the search, so an anchored pattern
        // fails at any other place.
        case L'^': return at == 0 ? Backtrack(subject, at, rest) : std::nullopt;
        case L'$': return at == subject.size() ? Backtrack(subject, at, rest) : std::nullopt;
        case L'*':
            // The end of the subject is included, so that a rest which needs no more characters,
            // such as $, can still match there.
            for (; at <= subject.size(); ++at) {
                if (const auto end = Backtrack(subject, at, rest)) return end;
            }
            return std::nullopt;
        case L'N': {
            // When only CRs remain the search returns npos, which the minimum turns into the
            // subject's length.
            std::uint32_t end = std::min(subject.find_first_not_of(L'\r', at), subject.size());
            if (subject.substr(end).starts_with(L'\n')) ++end;
            // A newline must take at least one unit. No shorter run of CRs is tried, so this part
            // never backtracks.
            return end > at ? Backtrack(subject, end, rest) : std::nullopt;
        }
        default:
            // The length is tested first, which keeps the subject from being read past its end.
            if (at == subject.size() || (pattern[0] != L'?' && pattern[0] != subject[at]))
                return std::nullopt;
            return Backtrack(subject, at + 1, rest);
    }
}

std::optional<LikeMatch> FindByBacktracking(std::wstring_view subject, std::wstring_view pattern,
                                            std::uint32_t from, int step) {
    // One condition serves both directions: stepping down from 0 wraps the unsigned start to its
    // largest value, which exceeds the subject's length and ends the loop.
    for (std::uint32_t start = from; start <= subject.size(); start += step) {
        if (const auto end = Backtrack(subject, start, pattern)) return LikeMatch{start, *end};
    }
    return std::nullopt;
}

TEST(LikeMatcher, AgreesWithPlainBacktrackingInBothDirections) {
    // The fixed seed gives the same cases in each run, so a failure can be repeated.
    std::mt19937 random(1);
    const auto draw = [&random](std::wstring_view alphabet, std::uint32_t maxLength) {
        std::wstring text(random() % (maxLength + 1), 0);
        // Repeated letters in an alphabet make those letters more likely, which yields more
        // partial matches.
        for (wchar_t& unit : text) unit = alphabet[random() % alphabet.size()];
        return text;
    };
    for (int round = 0; round < 5000; ++round) {
        // U+0161 shares its low byte, and so its entry in the skip table, with 'a'.
        const std::wstring subject = draw(L"aaabbb\u0161\r\n", 14);
        // The model writes a newline as the single unit N, so Backtrack needs no escapes. The loop
        // below turns it into the two characters that the real pattern syntax uses.
        std::wstring model = draw(L"aaabbb\u0161**?N", 5);
        if (random() % 5 == 0) model.insert(0, L"^");
        if (random() % 5 == 0) model += L'$';
        std::wstring text;
        for (const wchar_t unit : model) text += unit == L'N' ? L"\\n" : std::wstring(1, unit);

        const auto pattern = AllocLikePattern(text, 0);
        // The start may equal the subject's length, where an empty pattern still matches.
        const std::uint32_t from = random() % (subject.size() + 1);
        ASSERT_EQ(Span(FindLikeForward(*pattern, subject, from)),
                  Span(FindByBacktracking(subject, model, from, 1)))
            << subject << " like " << text << " from " << from;
        ASSERT_EQ(Span(FindLikeBackward(*pattern, subject, from)),
                  Span(FindByBacktracking(subject, model, from, -1)))
            << subject << " like " << text << " back from " << from;
    }
}

}  // namespace
}  // namespace engine
