// Reads dates, times and intervals in their written forms: "2024/3/5", "H10.4.1", "MAR 5, 2024",
// "2024年3月5日 午後3時", "23:00:00 GMT", "-1日2時間". Forms with colons count from the right, so "10:30" is
// minutes and seconds.
//
// The parsers take terminated text that FoldIdentifier has folded; the ParseUnfolded forms fold it first.
// A failure zeroes the output and leaves a Bad...Text or ...OutOfRange code in `dateTimeModuleCode`.
#pragma once

#include "engine/values/calendar/calendar_types.h"

namespace engine {

/// What ParseDateOrTimeText found.
enum class ParsedCalendarKind { Failed = 0, Date = 1, Time = 2, DateTime = 3 };

[[nodiscard]] bool ParseDateText(DateValue& date, const wchar_t* foldedText);
[[nodiscard]] bool ParseTimeText(TimeValue& time, const wchar_t* foldedText);
[[nodiscard]] bool ParseDateTimeText(DateTimeValue& dateTime, const wchar_t* foldedText);
[[nodiscard]] bool ParseIntervalText(IntervalValue& interval, const wchar_t* foldedText);
/// Lets the text decide its type. Knows numeric forms only, with any character between the date's fields.
[[nodiscard]] ParsedCalendarKind ParseDateOrTimeText(DateTimeValue& dateTime, const wchar_t* foldedText);

[[nodiscard]] bool ParseUnfoldedDateText(DateValue& date, const wchar_t* text);
[[nodiscard]] bool ParseUnfoldedTimeText(TimeValue& time, const wchar_t* text);
[[nodiscard]] bool ParseUnfoldedDateTimeText(DateTimeValue& dateTime, const wchar_t* text);
[[nodiscard]] bool ParseUnfoldedIntervalText(IntervalValue& interval, const wchar_t* text);
[[nodiscard]] ParsedCalendarKind ParseUnfoldedDateOrTimeText(DateTimeValue& dateTime, const wchar_t* text);

}  // namespace engine
