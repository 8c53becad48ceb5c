// Numeric text of unknown type: "2024/3/5", "2024年3月5日", "2024/3/5 (火)", "10:30:00", "3/5 10:30", "3/5;".
#include "engine/values/calendar/grammar/date_scanner.h"

namespace engine::date_grammar {
namespace {

using enum Field;
using enum TokenResult;

constexpr std::wstring_view kTimeDelimiters = L":;";

TokenResult Separator(DateParseContext& context) {
    if (context.AtEnd() || context.AtDigit() || context.AtOneOf(kTimeDelimiters)) return NoMatch;
    ++context.position;
    return Accepted;
}

/// A colon before any date: the text is a time.
TokenResult ColonOfTime(DateParseContext& context) {
    if (!context.Take(L':')) return NoMatch;
    context.mode = ParseMode::Time;
    return Accepted;
}

/// A colon directly after a date opens a time without its first number.
TokenResult ColonAfterDate(DateParseContext& context) {
    if (!context.Take(L':')) return NoMatch;
    if (context.FillPending() != Accepted) return OutOfRange;
    context.mode = ParseMode::DateTime;
    return context.Push(kAbsent);
}

TokenResult BeginTime(DateParseContext& context) {
    context.mode = ParseMode::DateTime;
    return context.FillPending();
}

TokenResult Semicolon(DateParseContext& context) {
    return context.Take(L';') ? BeginTime(context) : NoMatch;
}

TokenResult NumberAfterDate(DateParseContext& context) {
    if (const TokenResult result = kTwoDigits(context); result != Accepted) return result;
    const std::int32_t number = context.Pop();
    return BeginTime(context) == Accepted ? context.Push(number) : OutOfRange;
}

/// One last word after a date, such as its weekday, is ignored.
TokenResult TrailingWord(DateParseContext& context) {
    if (context.AtOneOf(kTimeDelimiters) || !context[Year] || !context[Month]) return NoMatch;
    const wchar_t* const start = context.position;
    while (!context.AtEnd() && !context.AtBlank()) ++context.position;
    context.SkipBlanks();
    if (context.AtEnd()) return FinishDate(context);
    context.position = start;
    return NoMatch;
}

/// A fraction ends the parse, whatever follows it.
TokenResult FinalFraction(DateParseContext& context) {
    const TokenResult result = Fraction(context);
    return result == Accepted ? FinishDate(context) : result;
}

/// Each state is named for what has been read.
enum StateId {
    Start,
    OneNumber,
    FirstSeparator,
    TwoNumbers,
    SecondSeparator,
    ThreeFields,
    FirstColon,
    ColonNumber,
    SecondColon,
    ThreeTimeFields,
    AfterSemicolon,
    TimeNumber,
};

constexpr Token kNumber = Number<4>;

constexpr Transition kEnd = {EndOfText<FinishDate>, kDone};
constexpr Transition kSemicolon = {Semicolon, AfterSemicolon};
constexpr Transition kColonAfterDate = {ColonAfterDate, FirstColon};
constexpr Transition kNumberAfterDate = {NumberAfterDate, TimeNumber};
constexpr Transition kTrailingWord = {TrailingWord, kDone};

// clang-format off
constexpr State kStates[] = {
    {Start, {}, {
        kEnd, {kNumber, OneNumber}, {AfterAbsent<ColonOfTime>, FirstColon},
        {AfterAbsent<Separator>, FirstSeparator}, kSemicolon}},
    {OneNumber, {Day}, {
        kEnd, {ColonOfTime, FirstColon}, {Separator, FirstSeparator}, kSemicolon, kNumberAfterDate}},
    {FirstSeparator, {Month}, {
        kEnd, {kNumber, TwoNumbers}, {Separator, SecondSeparator, {Year}}, kSemicolon, kColonAfterDate}},
    {TwoNumbers, {Day, Month}, {
        kEnd, {Separator, SecondSeparator, {Month, Year}}, kSemicolon, kColonAfterDate, kNumberAfterDate}},
    {SecondSeparator, {}, {kEnd, {kNumber, ThreeFields}, kSemicolon, kColonAfterDate, kTrailingWord}},
    {ThreeFields, {Day}, {kEnd, kSemicolon, kColonAfterDate, kNumberAfterDate, kTrailingWord}},
    {FirstColon, {Minute}, {kEnd, {kTwoDigits, ColonNumber}, {kColon, SecondColon, {Hour}}}},
    {ColonNumber, {Second, Minute}, {kEnd, {kColon, SecondColon, {Minute, Hour}}}},
    {SecondColon, {}, {kEnd, {kTwoDigits, ThreeTimeFields}}},
    {ThreeTimeFields, {Second}, {kEnd, {FinalFraction, kDone}}},
    {AfterSemicolon, {}, {kEnd, {kTwoDigits, TimeNumber}, {AfterAbsent<kColon>, FirstColon}}},
    {TimeNumber, {Second}, {kEnd, {kColon, FirstColon}}},
};
// clang-format on
static_assert(IsIndexedById(kStates));

}  // namespace

constinit const StateTable kDateOrTimeTable = kStates;

}  // namespace engine::date_grammar
