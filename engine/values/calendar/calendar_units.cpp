#include "engine/values/calendar/calendar_units.h"

#include <array>
#include <cmath>

#include "engine/values/calendar/calendar_counts.h"
#include "engine/values/calendar/calendar_status.h"
#include "engine/values/state/unit_word.h"

namespace engine {
namespace {

using enum DateTimeModuleCode;

/// Hundredths in each of the units Hundredths to Days.
constexpr std::array<std::int32_t, 5> kUnitLengths = {1, kHundredthsPerSecond, kHundredthsPerMinute,
                                                      kHundredthsPerHour, kHundredthsPerDay};

/// The reals from which rounding leaves the 32-bit and the 64-bit range.
constexpr double kInt32RoundingLimit = INT32_MAX + 0.5;
constexpr double kInt64RoundingLimit = 0x1p63;

/// How numbers lie on the calendar: the length of 1 in hundredths, and the day on which 0 falls.
struct Axis {
    std::int32_t unitLength;
    std::int32_t epochDay;

    std::int64_t EpochHundredths() const { return std::int64_t{epochDay} * kHundredthsPerDay; }
    double UnitsAt(std::int64_t hundredths) const {
        return static_cast<double>(hundredths - EpochHundredths()) / unitLength;
    }
};

std::int32_t DurationUnitLength(CalendarUnit unit) {
    return unit < CalendarUnit::Days ? kUnitLengths[static_cast<std::size_t>(unit)] : kHundredthsPerDay;
}

Axis AxisOf(CalendarUnit unit) {
    if (unit <= CalendarUnit::Days) return {DurationUnitLength(unit), 0};
    if (unit < CalendarUnit::RelativeHundredths) return {kHundredthsPerDay, kRelativeEpochDay};
    const int plainUnit = static_cast<int>(unit) - static_cast<int>(CalendarUnit::RelativeHundredths);
    return {DurationUnitLength(static_cast<CalendarUnit>(plainUnit)), kRelativeEpochDay};
}

/// False for NaN too.
bool IsCountBelow(double count, double limit) {
    return count >= 0 && count < limit;
}

std::int64_t RoundCount(double count) {
    return static_cast<std::int64_t>(count + std::copysign(0.5, count));
}

}  // namespace

bool DateToUnits(DateValue date, double& units) {
    std::int32_t dayNumber;
    if (!DateToDayNumber(date, dayNumber)) return FailCalendar(units, InvalidDate);
    units = AxisOf(dateTimeUnitWord.date).UnitsAt(std::int64_t{dayNumber} * kHundredthsPerDay);
    return true;
}

bool DateTimeToUnits(DateTimeValue dateTime, double& units) {
    std::int64_t hundredths;
    if (!DateTimeToHundredths(dateTime, hundredths)) return FailCalendar(units, InvalidDate);
    units = AxisOf(dateTimeUnitWord.dateTime).UnitsAt(hundredths);
    return true;
}

double TimeToUnits(TimeValue time) {
    return static_cast<double>(TimeToHundredths(time)) / DurationUnitLength(dateTimeUnitWord.time);
}

double IntervalToUnits(IntervalValue interval) {
    return static_cast<double>(IntervalToHundredths(interval)) /
           DurationUnitLength(dateTimeUnitWord.interval);
}

bool FromUnits(DateValue& date, std::int32_t units) {
    const Axis axis = AxisOf(dateTimeUnitWord.date);
    const std::int64_t dayNumber =
        std::int64_t{units / (kHundredthsPerDay / axis.unitLength)} + axis.epochDay;
    if (dayNumber > INT32_MAX) return FailCalendar(date, DateOutOfRange);
    return DateFromDayNumber(date, static_cast<std::int32_t>(dayNumber));
}

bool FromUnits(DateValue& date, double units) {
    const Axis axis = AxisOf(dateTimeUnitWord.date);
    const double dayNumber = units * axis.unitLength / kHundredthsPerDay + axis.epochDay;
    if (!IsCountBelow(dayNumber, kInt32RoundingLimit)) return FailCalendar(date, DateOutOfRange);
    return DateFromDayNumber(date, static_cast<std::int32_t>(RoundCount(dayNumber)));
}

bool FromUnits(TimeValue& time, std::int32_t units) {
    return TimeFromHundredths(time, std::int64_t{units} * DurationUnitLength(dateTimeUnitWord.time));
}

bool FromUnits(TimeValue& time, double units) {
    const double hundredths = units * DurationUnitLength(dateTimeUnitWord.time);
    if (!IsCountBelow(hundredths, kInt32RoundingLimit)) return FailCalendar(time, TimeOutOfRange);
    return TimeFromHundredths(time, RoundCount(hundredths));
}

bool FromUnits(DateTimeValue& dateTime, std::int32_t units) {
    const Axis axis = AxisOf(dateTimeUnitWord.dateTime);
    return DateTimeFromHundredths(dateTime, std::int64_t{units} * axis.unitLength + axis.EpochHundredths());
}

bool FromUnits(DateTimeValue& dateTime, double units) {
    const Axis axis = AxisOf(dateTimeUnitWord.dateTime);
    const double hundredths = units * axis.unitLength + static_cast<double>(axis.EpochHundredths());
    if (!IsCountBelow(hundredths, kInt64RoundingLimit)) return FailCalendar(dateTime, DateTimeOutOfRange);
    return DateTimeFromHundredths(dateTime, RoundCount(hundredths));
}

bool FromUnits(IntervalValue& interval, std::int32_t units) {
    return IntervalFromHundredths(interval,
                                  std::int64_t{units} * DurationUnitLength(dateTimeUnitWord.interval));
}

bool FromUnits(IntervalValue& interval, double units) {
    const double hundredths = units * DurationUnitLength(dateTimeUnitWord.interval);
    if (!IsCountBelow(std::abs(hundredths), kInt64RoundingLimit)) {
        return FailCalendar(interval, IntervalOutOfRange);
    }
    return IntervalFromHundredths(interval, RoundCount(hundredths));
}

}  // namespace engine
