// Dates: "2024/3/5", "'98-1-2", "H10.4.1", "平成元年5月1日", "MAR 5, 2024", "5 MAR".
#include "engine/values/calendar/grammar/date_scanner.h"

namespace engine::date_grammar {
namespace {

using enum Field;
using enum TokenResult;

constexpr int kYearDigits = 4;
constexpr std::int32_t kQuotedYearBase = 1900;
constexpr std::size_t kMonthAbbreviationLength = 3;

// An era year becomes a Gregorian one by adding yearBeforeFirst: "H10" is 1988 + 10 = 1998. A year
// past lastYear is refused, so "S65" is out of range.
struct Era {
    wchar_t letter;
    std::wstring_view name;
    std::int32_t yearBeforeFirst;
    std::int32_t lastYear;
};

constexpr Era kEras[] = {
    {L'M', L"明治", 1867, 45},
    {L'T', L"大正", 1911, 15},
    {L'S', L"昭和", 1925, 64},
    {L'H', L"平成", 1988, kMaxYear},
};

// MonthName looks these up by their first three letters, which must therefore stay unique.
constexpr std::wstring_view kMonthNames[kMonthsPerYear] = {
    L"JANUARY", L"FEBRUARY", L"MARCH",     L"APRIL",   L"MAY",      L"JUNE",
    L"JULY",    L"AUGUST",   L"SEPTEMBER", L"OCTOBER", L"NOVEMBER", L"DECEMBER",
};

/// The marks that make the number before them part of a time, and the first units of the AM/PM markers.
constexpr std::wstring_view kTimeMarks = L":時分秒*\uFF9F'\"′″";
constexpr std::wstring_view kMarkerInitials = L"AP前後午";

// "'98" gives 1998 and "'5" gives 1905. Three digits are out of range rather than malformed.
TokenResult QuotedYear(DateParseContext& context) {
    if (!context.Take(L'\'')) return NoMatch;
    const std::int32_t year = ReadDigits(context.position, 2);
    if (year == kNoDigits) return Malformed;
    return year == kTooManyDigits ? OutOfRange : context.Set(Year, kQuotedYearBase + year);
}

TokenResult EraYear(DateParseContext& context) {
    const wchar_t* const start = context.position;
    for (const Era& era : kEras) {
        bool mayBeMonthName = false;
        if (context.Take(era.letter)) {
            // "M" and "S" also begin month names such as "MAR" and "SEP". Only a letter without a
            // dot can be one, so "M." commits the text to an era.
            mayBeMonthName = !context.Take(L'.') && (era.letter == L'M' || era.letter == L'S');
        } else if (!context.Take(era.name)) {
            continue;
        }
        context.SkipBlanks();
        // 元 stands for the first year of an era, so "平成元" gives 1989.
        const std::int32_t year = context.Take(L'元') ? 1 : ReadDigits(context.position, kYearDigits);
        if (year == kNoDigits) {
            // The letter is given back, so that MonthName, which comes later in the start state,
            // can read it from the beginning.
            context.position = start;
            return mayBeMonthName ? NoMatch : Malformed;
        }
        // kTooManyDigits is negative, so the lower bound catches it too.
        return year < 1 || year > era.lastYear ? OutOfRange : context.Set(Year, era.yearBeforeFirst + year);
    }
    return NoMatch;
}

TokenResult MonthName(DateParseContext& context) {
    const wchar_t initial = *context.position;
    // No month name begins with a letter after S, so other text is left to the transitions that
    // follow.
    if (initial < L'A' || initial > L'S') return NoMatch;
    for (int month = 1; month <= kMonthsPerYear; ++month) {
        const std::wstring_view name = kMonthNames[month - 1];
        if (!context.Take(name.substr(0, kMonthAbbreviationLength))) continue;
        const std::wstring_view rest = name.substr(kMonthAbbreviationLength);
        // Accepts "MARCH", "MAR" and "MAR.", but takes no dot after a full name longer than three
        // letters. "MAY" has no rest, so it counts as an abbreviation and may have one.
        if (rest.empty() || !context.Take(rest)) context.Take(L'.');
        return context.Set(Month, month);
    }
    return initial == L'A' ? NoMatch : Malformed;  // "AM" is the time table's
}

/// The text has no date: its first number is already part of the time.
TokenResult TimeMarkAhead(DateParseContext& context) {
    // Neither moves the position nor finishes the date, so in "10:30:00" the 10 stays on the stack
    // and the time table reads the colon itself. It must be tried before TimeAhead, which would
    // accept the same mark but first store the 10 as the day.
    return context.mode == ParseMode::DateTime && context.AtOneOf(kTimeMarks) ? TimeFollows : NoMatch;
}

/// A zero before a time mark is the hour of the time, as in "00:30:00", not a date's number.
TokenResult ZeroHourAhead(DateParseContext& context) {
    if (context.mode != ParseMode::DateTime) return NoMatch;
    const wchar_t* const start = context.position;
    // Must run before kNumber, which refuses zero. Any other number, or a zero without a time
    // mark, is put back for the next transition.
    if (ReadDigits(context.position, kYearDigits) != 0 || !context.AtOneOf(kTimeMarks)) {
        context.position = start;
        return NoMatch;
    }
    if (const TokenResult pushed = context.Push(0); pushed != Accepted) return pushed;
    // The states that list this token have no pending fields, so FinishDate leaves the pushed zero
    // on the stack to become part of the time.
    return FinishDate(context) == Accepted ? TimeFollows : OutOfRange;
}

/// The date is over and a time begins.
TokenResult TimeAhead(DateParseContext& context) {
    if (context.mode != ParseMode::DateTime) return NoMatch;
    // The semicolon comes last because Take consumes it, while the other tests only look. It
    // merely separates date and time; digits and marks must remain for the time table.
    const bool timeBegins = context.AtDigit() || context.AtOneOf(kMarkerInitials) ||
                            context.AtOneOf(kTimeMarks) || context.Take(L';');
    if (!timeBegins) return NoMatch;
    // Pending numbers are settled as date fields before the table changes: in "5 10:30:00" the 5
    // becomes the day here.
    return FinishDate(context) == Accepted ? TimeFollows : OutOfRange;
}

// Months, days and years all start at 1, so a zero is out of range wherever this token reads it.
constexpr Token kNumber = Number<kYearDigits, 1>;
constexpr Token kSeparator = Mark<L'-', L'.', L'/'>;
constexpr Token kYearMark = Mark<L'年'>;
constexpr Token kMonthMark = Mark<L'月'>;
constexpr Token kComma = Mark<L','>;

constexpr Transition kEnd = {EndOfText<FinishDate>, kDone};
constexpr Transition kToTime = {TimeAhead, kTimeStart};
// For states with a waiting number but no pending field. In "3月10:30:00" the 10 is not claimed as
// a day, and goes on to be the hour.
constexpr Transition kToTimeWithNumber = {TimeAhead, kTimeAfterNumber};
constexpr Transition kZeroHour = {ZeroHourAhead, kTimeAfterNumber};

/// Each state is named for what has been read.
enum StateId {
    // The order must match kStates, since a scan uses the id as an index, and Start must stay 0
    // because a scan begins there.
    Start,
    OneNumber,
    // The year is already in its field, so nothing waits on the stack. The text may not end here:
    // a separator or 年 must follow.
    ExplicitYear,
    FirstSeparator,
    // "3/5" is month and day if it ends here. Another separator turns the two numbers into year
    // and month instead, as in "2024/3/5".
    TwoNumbers,
    ExplicitYearSeparator,
    SecondSeparator,
    ExplicitYearNumber,
    ThreeFields,
    YearMark,
    YearMarkNumber,
    MonthMark,
    MonthMarkNumber,
    DayMark,
    NamedMonth,
    NamedMonthNumber,
    Comma,
    // A plain number waits here to become the year. A quoted or era year has already set the
    // field, and the empty stack then leaves it untouched.
    CommaYear,
};

// clang-format off
constexpr State kStates[] = {
    {Start, {}, {
        kEnd, kZeroHour, {kNumber, OneNumber}, {QuotedYear, ExplicitYear}, {EraYear, ExplicitYear},
        {AfterAbsent<kSeparator>, FirstSeparator}, {kYearMark, YearMark}, {kMonthMark, MonthMark},
        {kDayMark, DayMark}, {MonthName, NamedMonth}, kToTime}},
    {OneNumber, {Day}, {
        kEnd, {kSeparator, FirstSeparator}, {kYearMark, YearMark, {Year}}, {kMonthMark, MonthMark, {Month}},
        {kDayMark, DayMark, {Day}}, {MonthName, NamedMonthNumber}, {TimeMarkAhead, kTimeAfterNumber},
        kToTime}},
    {ExplicitYear, {}, {{kSeparator, ExplicitYearSeparator}, {kYearMark, YearMark}}},
    {FirstSeparator, {Month}, {kEnd, {kNumber, TwoNumbers}, {kSeparator, SecondSeparator, {Year}}, kToTime}},
    {TwoNumbers, {Day, Month}, {kEnd, {kSeparator, SecondSeparator, {Month, Year}}, kToTime}},
    {ExplicitYearSeparator, {}, {{kNumber, ExplicitYearNumber}, {kSeparator, SecondSeparator}}},
    {SecondSeparator, {}, {kEnd, {kNumber, ThreeFields}, kToTime}},
    {ExplicitYearNumber, {}, {{kSeparator, SecondSeparator, {Month}}}},
    {ThreeFields, {Day}, {kEnd, kToTime}},
    {YearMark, {}, {
        kEnd, kZeroHour, {kNumber, YearMarkNumber}, {kMonthMark, MonthMark}, {kDayMark, DayMark}, kToTime}},
    {YearMarkNumber, {}, {{kMonthMark, MonthMark, {Month}}, {kDayMark, DayMark, {Day}}, kToTimeWithNumber}},
    {MonthMark, {}, {kEnd, kZeroHour, {kNumber, MonthMarkNumber}, {kDayMark, DayMark}, kToTime}},
    {MonthMarkNumber, {}, {{kDayMark, DayMark, {Day}}, kToTimeWithNumber}},
    {DayMark, {}, {kEnd, kToTime}},
    {NamedMonth, {}, {kEnd, {kNumber, NamedMonthNumber}, {kComma, Comma}, kToTime}},
    {NamedMonthNumber, {Day}, {kEnd, {kComma, Comma, {Day}}, kToTime}},
    {Comma, {}, {kEnd, {kNumber, CommaYear}, {QuotedYear, CommaYear}, {EraYear, CommaYear}}},
    {CommaYear, {Year}, {kEnd, kToTime}},
};
// clang-format on
static_assert(IsIndexedById(kStates));

}  // namespace

constinit const StateTable kDateTable = kStates;

}  // namespace engine::date_grammar
