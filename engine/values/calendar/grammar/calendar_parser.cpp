#include "engine/values/calendar/grammar/calendar_parser.h"

#include <string>

#include "engine/values/calendar/calendar_counts.h"
#include "engine/values/calendar/calendar_status.h"
#include "engine/values/calendar/grammar/date_scanner.h"
#include "syslayer/text/folding.h"

namespace engine {
namespace {

using namespace date_grammar;

/// What a mode reports.
struct Outcomes {
    ParsedCalendarKind kind;
    DateTimeModuleCode malformed;
    DateTimeModuleCode outOfRange;
};

constexpr Outcomes OutcomesOf(ParseMode mode) {
    using enum DateTimeModuleCode;
    switch (mode) {
        case ParseMode::Date: return {ParsedCalendarKind::Date, BadDateText, DateOutOfRange};
        case ParseMode::Time: return {ParsedCalendarKind::Time, BadTimeText, TimeOutOfRange};
        case ParseMode::DateTime: return {ParsedCalendarKind::DateTime, BadDateTimeText, DateTimeOutOfRange};
        default: return {ParsedCalendarKind::Failed, BadIntervalText, IntervalOutOfRange};
    }
}

template <typename Payload>
bool ScanOrFail(Payload& out, const wchar_t* text, DateParseContext& context, StateTable table) {
    const ScanResult result = ScanDateText(text, context, table);
    if (result == ScanResult::Parsed) return true;
    const Outcomes outcomes = OutcomesOf(context.mode);
    return FailCalendar(out, result == ScanResult::Malformed ? outcomes.malformed : outcomes.outOfRange);
}

ParsedCalendarKind ParseMoment(DateTimeValue& dateTime, const wchar_t* text, ParseMode mode,
                               StateTable table) {
    DateParseContext context(mode);
    const auto plain = [&context](Field field) { return context[field].value_or(0); };
    const auto plusOne = [&context](Field field) { return context[field] ? *context[field] + 1 : 0; };
    const bool parsed = ScanOrFail(dateTime, text, context, table) &&
                        MakeDateTimeValue(dateTime, plain(Field::Year), plain(Field::Month),
                                          plain(Field::Day), plusOne(Field::Hour), plusOne(Field::Minute),
                                          plusOne(Field::Second), plain(Field::Hundredths));
    return parsed ? OutcomesOf(context.mode).kind : ParsedCalendarKind::Failed;
}

std::wstring Folded(const wchar_t* text) {
    std::wstring folded = text;
    folded.resize(syslayer::FoldIdentifier(folded.data(), text));
    return folded;
}

}  // namespace

bool ParseDateText(DateValue& date, const wchar_t* foldedText) {
    DateTimeValue dateTime;
    const ParsedCalendarKind kind = ParseMoment(dateTime, foldedText, ParseMode::Date, kDateTable);
    date = dateTime.date;
    return kind != ParsedCalendarKind::Failed;
}

bool ParseTimeText(TimeValue& time, const wchar_t* foldedText) {
    DateTimeValue dateTime;
    const ParsedCalendarKind kind = ParseMoment(dateTime, foldedText, ParseMode::Time, kTimeTable);
    time = dateTime.time;
    return kind != ParsedCalendarKind::Failed;
}

bool ParseDateTimeText(DateTimeValue& dateTime, const wchar_t* foldedText) {
    return ParseMoment(dateTime, foldedText, ParseMode::DateTime, kDateTable) != ParsedCalendarKind::Failed;
}

ParsedCalendarKind ParseDateOrTimeText(DateTimeValue& dateTime, const wchar_t* foldedText) {
    return ParseMoment(dateTime, foldedText, ParseMode::Date, kDateOrTimeTable);
}

bool ParseIntervalText(IntervalValue& interval, const wchar_t* foldedText) {
    DateParseContext context(ParseMode::Interval);
    if (!ScanOrFail(interval, foldedText, context, kIntervalTable)) return false;
    const auto count = [&context](Field field) -> std::int64_t { return context[field].value_or(0); };
    const std::int64_t hundredths =
        count(Field::IntervalDays) * kHundredthsPerDay + count(Field::IntervalHours) * kHundredthsPerHour +
        count(Field::IntervalMinutes) * kHundredthsPerMinute +
        count(Field::IntervalSeconds) * kHundredthsPerSecond + count(Field::Hundredths);
    return IntervalFromHundredths(interval, context.negative ? -hundredths : hundredths);
}

bool ParseUnfoldedDateText(DateValue& date, const wchar_t* text) {
    return ParseDateText(date, Folded(text).c_str());
}

bool ParseUnfoldedTimeText(TimeValue& time, const wchar_t* text) {
    return ParseTimeText(time, Folded(text).c_str());
}

bool ParseUnfoldedDateTimeText(DateTimeValue& dateTime, const wchar_t* text) {
    return ParseDateTimeText(dateTime, Folded(text).c_str());
}

bool ParseUnfoldedIntervalText(IntervalValue& interval, const wchar_t* text) {
    return ParseIntervalText(interval, Folded(text).c_str());
}

ParsedCalendarKind ParseUnfoldedDateOrTimeText(DateTimeValue& dateTime, const wchar_t* text) {
    return ParseDateOrTimeText(dateTime, Folded(text).c_str());
}

}  // namespace engine
