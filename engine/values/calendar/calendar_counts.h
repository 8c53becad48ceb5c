// Calendar values as plain counts, and back.
//
// A date is a day number, with 0001-01-01 as day 1, in the calendar of Britain: Julian up to 1752-09-02,
// Gregorian from the day after, 1752-09-14. Everything finer is counted in hundredths of a second.
#pragma once

#include <cstdint>

#include "engine/values/calendar/calendar_types.h"

namespace engine {

/// The day number of 1899-12-30, from which the relative units count.
inline constexpr std::int32_t kRelativeEpochDay = 693'596;

/// The day number of January 1.
std::int32_t DayNumberOfJanFirst(std::int32_t year);

/// Fails with InvalidDate when a field is absent. Month and day are not checked against each other.
[[nodiscard]] bool DateToDayNumber(DateValue date, std::int32_t& dayNumber);
/// Fails with DateOutOfRange outside 0001-01-01 .. 9999-12-31.
[[nodiscard]] bool DateFromDayNumber(DateValue& date, std::int32_t dayNumber);

/// Hundredths since midnight; absent fields count as zero.
std::int32_t TimeToHundredths(TimeValue time);
/// Fails with TimeOutOfRange unless the count lies within one day.
[[nodiscard]] bool TimeFromHundredths(TimeValue& time, std::int64_t hundredths);

/// Hundredths since day 0. An incomplete date fails with InvalidDate and counts as day 0.
[[nodiscard]] bool DateTimeToHundredths(DateTimeValue dateTime, std::int64_t& hundredths);
/// Fails with DateTimeOutOfRange when the count gives no day number, DateOutOfRange when it gives no date.
[[nodiscard]] bool DateTimeFromHundredths(DateTimeValue& dateTime, std::int64_t hundredths);

std::int64_t IntervalToHundredths(IntervalValue interval);
/// Fails with IntervalOutOfRange from a thousand million days on.
[[nodiscard]] bool IntervalFromHundredths(IntervalValue& interval, std::int64_t hundredths);

/// Fails with IntervalOutOfRange when the parts differ in sign or one exceeds its range.
[[nodiscard]] bool SetIntervalParts(IntervalValue& interval, std::int32_t days, std::int32_t hours,
                                    std::int32_t minutes, std::int32_t seconds, std::int32_t hundredths);

/// Builds a payload from stored fields, zero meaning absent. Each field is checked against its own upper
/// limit only: DateOutOfRange for the first three, TimeOutOfRange for the others.
[[nodiscard]] bool MakeDateTimeValue(DateTimeValue& dateTime, std::uint32_t year, std::uint32_t month,
                                     std::uint32_t day, std::uint32_t hourPlusOne,
                                     std::uint32_t minutePlusOne, std::uint32_t secondPlusOne,
                                     std::uint32_t hundredths);

/// Builds a payload from the plain fields of an automation date, which has no way to say "absent":
/// 1899-12-30 gives the empty date and 00:00:00 the empty time. Fails as MakeDateTimeValue does.
[[nodiscard]] bool DateTimeFromOleFields(DateTimeValue& dateTime, int year, int month, int day, int hour,
                                         int minute, int second);

/// The time since midnight.
IntervalValue IntervalFromTime(TimeValue time);

}  // namespace engine
