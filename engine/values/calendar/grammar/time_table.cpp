// Times: "10:30:00.5", "午後3時30分", "3時30 PM", "10°30′", and after a date "23:00:00 GMT-1".
#include "engine/values/calendar/grammar/date_scanner.h"

namespace engine::date_grammar {
namespace {

using enum Field;
using enum TokenResult;

// A marker that comes before its hour waits on the stack, beneath the numbers.
constexpr std::int32_t kAmMarker = 100;
// The markers lie above 99, the most that two digits can give, so no number read by this table
// equals one.
constexpr std::int32_t kPmMarker = 101;
constexpr std::int32_t kHoursPerHalfDay = 12;

/// Times are kept in Japan Standard Time.
constexpr std::int32_t kJstHoursAheadOfGmt = 9;
constexpr std::int32_t kMaxZoneOffset = 12;

struct MarkerWord {
    std::wstring_view text;
    std::int32_t marker;
};

// No word is the beginning of another, so their order does not affect the match.
constexpr MarkerWord kMarkerWords[] = {
    {L"AM", kAmMarker}, {L"A.M.", kAmMarker}, {L"午前", kAmMarker}, {L"前", kAmMarker},
    {L"PM", kPmMarker}, {L"P.M.", kPmMarker}, {L"午後", kPmMarker}, {L"後", kPmMarker},
};

/// As in Japanese usage, the hours of each half day run on from 0: 12 AM is noon and 12 PM is midnight.
TokenResult ApplyAmPm(std::int32_t& hour, std::int32_t marker) {
    if (hour > kHoursPerHalfDay) return OutOfRange;
    // 3 PM gives 15, and 12 PM gives 24 % 24 = 0. AM leaves the hour alone, so 12 AM stays 12.
    if (marker == kPmMarker) hour = (hour + kHoursPerHalfDay) % kHoursPerDay;
    return Accepted;
}

TokenResult FinishTime(DateParseContext& context) {
    if (context.FillPending() != Accepted) return OutOfRange;
    // Filling the pending fields first uncovers a leading marker: "午後3時30分" pushes the marker,
    // fills 3 and 30, then pops the marker and makes the hour 15. Without an hour the marker has
    // no effect. Popping it also keeps a second call, at the end of the text after a zone, from
    // applying it again.
    return context.depth != 0 && context[Hour] ? ApplyAmPm(*context[Hour], context.Pop()) : Accepted;
}

TokenResult LeadingMarker(DateParseContext& context) {
    for (const MarkerWord& word : kMarkerWords) {
        if (context.Take(word.text)) return context.Push(word.marker);
    }
    return NoMatch;
}

TokenResult TrailingMarker(DateParseContext& context) {
    if (const TokenResult result = LeadingMarker(context); result != Accepted) return result;
    // The marker was pushed on top of the numbers, so it must come off before FillPending pops
    // them. In "3時30 PM" the hour is already set and becomes 15, then the waiting 30 fills the
    // minutes.
    const std::int32_t marker = context.Pop();
    if (context[Hour] && ApplyAmPm(*context[Hour], marker) != Accepted) return OutOfRange;
    return context.FillPending();
}

// The year may pass kMaxYear here; ShiftHours checks it afterwards.
void MoveToNextDay(std::int32_t& year, std::int32_t& month, std::int32_t& day) {
    if (++day <= DaysInMonth(year, month)) return;
    day = 1;
    if (++month <= kMonthsPerYear) return;
    month = 1;
    ++year;
}

void MoveToPreviousDay(std::int32_t& year, std::int32_t& month, std::int32_t& day) {
    if (--day >= 1) return;
    if (--month < 1) {
        month = kMonthsPerYear;
        --year;
    }
    // The length is looked up after month and year have moved: the day before March 1, 2024 is
    // February 29.
    day = DaysInMonth(year, month);
}

/// Moves the moment by less than a day. One without a full date and an hour is left as written.
TokenResult ShiftHours(DateParseContext& context, std::int32_t hours) {
    if (!context[Year] || !context[Month] || !context[Day] || !context[Hour]) return Accepted;
    // The year is worked on as a copy and stored through Set, so a step before year 1 or past the
    // last year is refused. Month, day and hour are changed in place before that check.
    std::int32_t year = *context[Year];
    // The shift lies between 9 - 12 = -3 and 9 + 12 = 21, so one step to a neighbouring day is
    // always enough.
    const std::int32_t hour = *context[Hour] + hours;
    if (hour >= kHoursPerDay) MoveToNextDay(year, *context[Month], *context[Day]);
    if (hour < 0) MoveToPreviousDay(year, *context[Month], *context[Day]);
    context[Hour] = (hour + kHoursPerDay) % kHoursPerDay;
    return context.Set(Year, year);
}

TokenResult TimeZone(DateParseContext& context) {
    if (context.mode != ParseMode::DateTime) return NoMatch;
    if (context.Take(L"JST")) return FinishTime(context);
    if (!context.Take(L"GMT")) return NoMatch;

    // The scanner skips blanks only between tokens, so this token has to skip those inside "GMT -
    // 1" itself.
    context.SkipBlanks();
    std::int32_t offset = 0;
    if (const bool behind = context.Take(L'-'); behind || context.Take(L'+')) {
        context.SkipBlanks();
        // Only whole hours of one or two digits are read; "GMT+0900" is out of range.
        offset = ReadDigits(context.position, 2);
        if (offset == kNoDigits) return Malformed;
        if (offset == kTooManyDigits || offset > kMaxZoneOffset) return OutOfRange;
        if (behind) offset = -offset;
    }
    // The time must be complete first, because a leading marker may still change the hour that is
    // about to be shifted.
    if (FinishTime(context) != Accepted) return OutOfRange;
    // "23:00:00 GMT-1" shifts by 9 + 1 = 10 hours to 33, which is 9:00 on the next day. "GMT+9"
    // shifts by nothing.
    return ShiftHours(context, kJstHoursAheadOfGmt - offset);
}

/// Each state is named for what has been read.
enum StateId {
    // The first two ids are tied to the constants through which the date table enters, so both
    // states must keep their places.
    Start = kTimeStart,
    OneNumber = kTimeAfterNumber,
    FirstColon,
    // "10:30" ends as 10 minutes and 30 seconds. Only a second colon makes the two numbers hour
    // and minute, as in "10:30:00".
    TwoNumbers,
    SecondColon,
    ThreeNumbers,
    Fractional,
    HourMark,
    // The text may not end here: "3時30" needs 分, 秒 or a marker after it. The pending minute is
    // therefore used only by TrailingMarker.
    HourMarkNumber,
    MinuteMark,
    MinuteMarkNumber,
    SecondMark,
    // The number is stored as hundredths without scaling, unlike the digit after a dot: "秒5" means
    // 5, ".5" means 50.
    SecondMarkNumber,
    Degree,
    DegreeNumber,
    Prime,
    PrimeNumber,
    DoublePrime,
    DoublePrimeNumber,
    Marker,
    // TimeZone has already finished the time, so only the end of the text may follow.
    Zone,
};

constexpr Token kHourMark = Mark<L'時'>;

constexpr Transition kEnd = {EndOfText<FinishTime>, kDone};
constexpr Transition kMarker = {TrailingMarker, Marker};
constexpr Transition kZone = {TimeZone, Zone};

// clang-format off
constexpr State kStates[] = {
    {Start, {}, {
        kEnd, {kTwoDigits, OneNumber}, {LeadingMarker, Start}, {AfterAbsent<kColon>, FirstColon},
        {kHourMark, HourMark}, {kMinuteMark, MinuteMark}, {kSecondMark, SecondMark},
        {kDegree, Degree}, {kPrime, Prime}, {kDoublePrime, DoublePrime}}},
    {OneNumber, {Second}, {
        kEnd, {kColon, FirstColon},
        {kHourMark, HourMark, {Hour}}, {kMinuteMark, MinuteMark, {Minute}},
        {kSecondMark, SecondMark, {Second}},
        {kDegree, Degree, {Hour}}, {kPrime, Prime, {Minute}}, {kDoublePrime, DoublePrime, {Second}},
        {Fraction, Fractional, {Second}}, kMarker}},
    {FirstColon, {Minute}, {kEnd, {kTwoDigits, TwoNumbers}, {kColon, SecondColon, {Hour}}, kMarker, kZone}},
    {TwoNumbers, {Second, Minute}, {
        kEnd, {kColon, SecondColon, {Minute, Hour}}, {Fraction, Fractional, {Second, Minute}}, kMarker,
        kZone}},
    {SecondColon, {}, {kEnd, {kTwoDigits, ThreeNumbers}, kMarker, kZone}},
    {ThreeNumbers, {Second}, {kEnd, {Fraction, Fractional, {Second}}, kMarker, kZone}},
    {Fractional, {}, {kEnd, kMarker, kZone}},
    {HourMark, {}, {
        kEnd, {kTwoDigits, HourMarkNumber}, {kMinuteMark, MinuteMark}, {kSecondMark, SecondMark}, kMarker,
        kZone}},
    {HourMarkNumber, {Minute}, {
        {kMinuteMark, MinuteMark, {Minute}}, {kSecondMark, SecondMark, {Second}}, kMarker}},
    {MinuteMark, {}, {kEnd, {kTwoDigits, MinuteMarkNumber}, {kSecondMark, SecondMark}, kMarker, kZone}},
    {MinuteMarkNumber, {Second}, {{kSecondMark, SecondMark, {Second}}, kMarker}},
    {SecondMark, {}, {kEnd, {kTwoDigits, SecondMarkNumber}, kMarker, kZone}},
    {SecondMarkNumber, {Hundredths}, {kEnd, kMarker, kZone}},
    {Degree, {}, {
        kEnd, {kTwoDigits, DegreeNumber}, {kPrime, Prime}, {kDoublePrime, DoublePrime}, kMarker, kZone}},
    {DegreeNumber, {Minute}, {{kPrime, Prime, {Minute}}, {kDoublePrime, DoublePrime, {Second}}, kMarker}},
    {Prime, {}, {kEnd, {kTwoDigits, PrimeNumber}, {kDoublePrime, DoublePrime}, kMarker, kZone}},
    {PrimeNumber, {Second}, {{kDoublePrime, DoublePrime, {Second}}, kMarker}},
    {DoublePrime, {}, {kEnd, {kTwoDigits, DoublePrimeNumber}, kMarker, kZone}},
    {DoublePrimeNumber, {Hundredths}, {kEnd, kMarker, kZone}},
    {Marker, {}, {kEnd, kZone}},
    {Zone, {}, {kEnd}},
};
// clang-format on
static_assert(IsIndexedById(kStates));

}  // namespace

constinit const StateTable kTimeTable = kStates;

}  // namespace engine::date_grammar
