// Intervals: "1:30", "-2:03:04:05.5", "1日2時間3分4秒5", "90分", "1,2°3′4″".
#include "engine/values/calendar/grammar/date_scanner.h"

namespace engine::date_grammar {
namespace {

using enum Field;
using enum TokenResult;

// Makes no check across fields, so "90分" stays 90 minutes and is not turned into an hour and a
// half.
TokenResult FinishInterval(DateParseContext& context) {
    return context.FillPending();
}

TokenResult Sign(DateParseContext& context) {
    // The sign is kept only in this flag; the fields themselves stay non-negative.
    context.negative = context.Take(L'-');
    return context.negative || context.Take(L'+') ? Accepted : NoMatch;
}

TokenResult HoursWord(DateParseContext& context) {
    // The longer word is tried first. Otherwise 時 would match and leave 間 behind, which no
    // transition accepts.
    return context.Take(L"時間") || context.Take(L'時') ? Accepted : NoMatch;
}

/// Nothing may follow a fraction, not even a third digit.
TokenResult FinalFraction(DateParseContext& context) {
    // Fraction sets only the hundredths and leaves the waiting numbers on the stack. The
    // transition may therefore return to its own state, whose pending fields then apply: "1:30.5"
    // ends as 1 minute, 30 seconds and 50 hundredths.
    const TokenResult result = Fraction(context);
    if (result == NoMatch) return NoMatch;
    return result == Accepted && context.AtEnd() ? Accepted : Malformed;
}

/// Each state is named for what has been read.
enum StateId {
    Start,
    Signed,
    OneNumber,
    FirstColon,
    // Colon groups are counted from the right, so their meaning is settled only at the end: two
    // are minutes and seconds, three add hours, four add days.
    TwoNumbers,
    SecondColon,
    ThreeNumbers,
    ThirdColon,
    // Four waiting numbers fill the stack exactly, so a fifth group would need a larger one.
    FourNumbers,
    FourNumbersFraction,
    DayMark,
    // A last number without a unit is taken as hundredths, just as written: "4秒5" gives 5
    // hundredths, not 50, and 100 would be out of range.
    DayMarkNumber,
    HourMark,
    HourMarkNumber,
    MinuteMark,
    MinuteMarkNumber,
    Comma,
    CommaNumber,
    Degree,
    DegreeNumber,
    Prime,
    PrimeNumber,
    // Both 秒 and ″ lead here, since the same things may follow either.
    SecondMark,
    SecondMarkNumber,
};

// Ten digits are enough for the largest 31-bit number, 2147483647. Anything greater is out of
// range.
constexpr Token kNumber = Number<10>;

constexpr Transition kEnd = {EndOfText<FinishInterval>, kDone};
// Each unit fills its field at once, so the stack is empty again when the next number comes. After
// the first unit the states offer only smaller units of the same family, kanji or signs.
constexpr Transition kDaysByKanji = {kDayMark, DayMark, {IntervalDays}};
constexpr Transition kHoursByKanji = {HoursWord, HourMark, {IntervalHours}};
constexpr Transition kMinutesByKanji = {kMinuteMark, MinuteMark, {IntervalMinutes}};
constexpr Transition kSecondsByKanji = {kSecondMark, SecondMark, {IntervalSeconds}};
constexpr Transition kDaysBySign = {Mark<L','>, Comma, {IntervalDays}};
constexpr Transition kHoursBySign = {kDegree, Degree, {IntervalHours}};
constexpr Transition kMinutesBySign = {kPrime, Prime, {IntervalMinutes}};
constexpr Transition kSecondsBySign = {kDoublePrime, SecondMark, {IntervalSeconds}};

// The last number read is popped first, so "2:03:04:05" gives 5 seconds, 4 minutes, 3 hours and 2
// days.
constexpr Fields kAllFourFields = {IntervalSeconds, IntervalMinutes, IntervalHours, IntervalDays};

// clang-format off
constexpr State kStates[] = {
    {Start, {}, {kEnd, {Sign, Signed}, {kNumber, OneNumber}}},
    {Signed, {}, {kEnd, {kNumber, OneNumber}}},
    {OneNumber, {IntervalSeconds}, {
        kEnd, {kColon, FirstColon}, {FinalFraction, OneNumber},
        kDaysByKanji, kHoursByKanji, kMinutesByKanji, kSecondsByKanji,
        kDaysBySign, kHoursBySign, kMinutesBySign, kSecondsBySign}},
    {FirstColon, {}, {{kNumber, TwoNumbers}}},
    {TwoNumbers, {IntervalSeconds, IntervalMinutes}, {
        kEnd, {kColon, SecondColon}, {FinalFraction, TwoNumbers}}},
    {SecondColon, {}, {{kNumber, ThreeNumbers}}},
    {ThreeNumbers, {IntervalSeconds, IntervalMinutes, IntervalHours}, {
        kEnd, {kColon, ThirdColon}, {FinalFraction, ThreeNumbers}}},
    {ThirdColon, {}, {{kNumber, FourNumbers}}},
    {FourNumbers, kAllFourFields, {kEnd, {FinalFraction, FourNumbersFraction}}},
    {FourNumbersFraction, kAllFourFields, {kEnd}},
    {DayMark, {}, {kEnd, {kNumber, DayMarkNumber}}},
    {DayMarkNumber, {Hundredths}, {kEnd, kHoursByKanji, kMinutesByKanji, kSecondsByKanji}},
    {HourMark, {}, {kEnd, {kNumber, HourMarkNumber}}},
    {HourMarkNumber, {Hundredths}, {kEnd, kMinutesByKanji, kSecondsByKanji}},
    {MinuteMark, {}, {kEnd, {kNumber, MinuteMarkNumber}}},
    {MinuteMarkNumber, {Hundredths}, {kEnd, kSecondsByKanji}},
    {Comma, {}, {kEnd, {kNumber, CommaNumber}}},
    {CommaNumber, {Hundredths}, {kEnd, kHoursBySign, kMinutesBySign, kSecondsBySign}},
    {Degree, {}, {kEnd, {kNumber, DegreeNumber}}},
    {DegreeNumber, {Hundredths}, {kEnd, kMinutesBySign, kSecondsBySign}},
    {Prime, {}, {kEnd, {kNumber, PrimeNumber}}},
    {PrimeNumber, {Hundredths}, {kEnd, kSecondsBySign}},
    {SecondMark, {}, {kEnd, {kNumber, SecondMarkNumber}}},
    {SecondMarkNumber, {Hundredths}, {kEnd}},
};
// clang-format on
static_assert(IsIndexedById(kStates));

}  // namespace

constinit const StateTable kIntervalTable = kStates;

}  // namespace engine::date_grammar
