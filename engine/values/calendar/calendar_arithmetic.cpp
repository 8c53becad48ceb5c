#include "engine/values/calendar/calendar_arithmetic.h"

#include <initializer_list>

#include "engine/values/calendar/calendar_counts.h"
#include "engine/values/calendar/calendar_status.h"

namespace engine {
namespace {

using enum DateTimeModuleCode;

DurationParts SumOfFields(IntervalValue a, IntervalValue b) {
    return {a.days + b.days, a.hours + b.hours, a.minutes + b.minutes, a.seconds + b.seconds,
            a.hundredths + b.hundredths};
}

DurationParts Negated(const DurationParts& parts) {
    return {-parts.days, -parts.hours, -parts.minutes, -parts.seconds, -parts.hundredths};
}

bool IsNegative(const DurationParts& parts) {
    for (const std::int32_t field :
         {parts.days, parts.hours, parts.minutes, parts.seconds, parts.hundredths}) {
        if (field != 0) return field < 0;
    }
    return false;
}

/// Brings a field into 0 .. range - 1 and answers what it hands to the next larger one.
int Carry(std::int32_t& field, std::int32_t range) {
    const int carry = field < 0 ? -1 : field >= range ? 1 : 0;
    field -= carry * range;
    return carry;
}

bool StoreInterval(IntervalValue& interval, DurationParts parts) {
    const int carry = NormalizeIntervalParts(parts);
    return SetIntervalParts(interval, parts.days + carry, parts.hours, parts.minutes, parts.seconds,
                            parts.hundredths);
}

}  // namespace

int NormalizeTimeParts(DurationParts& parts) {
    parts.seconds += Carry(parts.hundredths, kHundredthsPerSecond);
    parts.minutes += Carry(parts.seconds, kSecondsPerMinute);
    parts.hours += Carry(parts.minutes, kMinutesPerHour);
    return Carry(parts.hours, kHoursPerDay);
}

int NormalizeIntervalParts(DurationParts& parts) {
    if (!IsNegative(parts)) return NormalizeTimeParts(parts);
    DurationParts magnitude = Negated(parts);
    const int carry = NormalizeTimeParts(magnitude);
    parts = Negated(magnitude);
    return -carry;
}

bool TimeAddInterval(TimeValue& sum, TimeValue time, IntervalValue interval) {
    DateTimeValue undated;
    const bool withinDay = DateTimeAddInterval(undated, {.time = time, .date = {}}, interval);
    sum = undated.time;
    return withinDay;
}

bool TimeSubtractInterval(TimeValue& difference, TimeValue time, IntervalValue interval) {
    return TimeAddInterval(difference, time, -interval);
}

bool DateTimeAddInterval(DateTimeValue& sum, DateTimeValue dateTime, IntervalValue interval) {
    DurationParts parts = SumOfFields(IntervalFromTime(dateTime.time), interval);
    const std::int32_t days = interval.days + NormalizeTimeParts(parts);
    DateValue date = dateTime.date;
    if (days != 0) {
        if (!date.IsComplete()) return FailCalendar(sum, interval.days != 0 ? InvalidDate : TimeOutOfRange);
        if (!DateAddDays(date, date, days)) return FailCalendar(sum, dateTimeModuleCode);
    }
    sum = {TimeValue::FromFields(parts.hours, parts.minutes, parts.seconds, parts.hundredths), date};
    return true;
}

bool DateTimeSubtractInterval(DateTimeValue& difference, DateTimeValue dateTime, IntervalValue interval) {
    return DateTimeAddInterval(difference, dateTime, -interval);
}

bool DateAddDays(DateValue& sum, DateValue date, std::int32_t days) {
    std::int32_t dayNumber;
    if (!DateToDayNumber(date, dayNumber)) return FailCalendar(sum, InvalidDate);
    if (__builtin_add_overflow(dayNumber, days, &dayNumber)) return FailCalendar(sum, DateTimeOutOfRange);
    return DateFromDayNumber(sum, dayNumber);
}

bool DateDifference(IntervalValue& difference, DateValue a, DateValue b) {
    return DateTimeDifference(difference, {.time = {}, .date = a}, {.time = {}, .date = b});
}

bool TimeDifference(IntervalValue& difference, TimeValue a, TimeValue b) {
    return DateTimeDifference(difference, {.time = a, .date = {}}, {.time = b, .date = {}});
}

bool DateTimeDifference(IntervalValue& difference, DateTimeValue a, DateTimeValue b) {
    DurationParts parts = SumOfFields(IntervalFromTime(a.time), -IntervalFromTime(b.time));
    // The days go in before normalising, since they decide the sign that the other fields must take.
    if (a.date != b.date) {
        std::int32_t dayOfA, dayOfB;
        if (!DateToDayNumber(a.date, dayOfA) || !DateToDayNumber(b.date, dayOfB)) {
            return FailCalendar(difference, InvalidDate);
        }
        parts.days = dayOfA - dayOfB;
    }
    return StoreInterval(difference, parts);
}

bool IntervalAdd(IntervalValue& sum, IntervalValue a, IntervalValue b) {
    return StoreInterval(sum, SumOfFields(a, b));
}

bool IntervalSubtract(IntervalValue& difference, IntervalValue a, IntervalValue b) {
    return IntervalAdd(difference, a, -b);
}

}  // namespace engine
