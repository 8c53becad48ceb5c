// Sums and differences of calendar payloads. Absent time fields count as zero, and every time that results
// is complete. A date must be complete only where its day number is needed.
//
// The output comes first and may be one of the operands.
#pragma once

#include <cstdint>

#include "engine/values/calendar/calendar_types.h"

namespace engine {

/// The working record of the arithmetic: fields that may lie up to one full range outside their own.
struct DurationParts {
    std::int32_t days;
    std::int32_t hours;
    std::int32_t minutes;
    std::int32_t seconds;
    std::int32_t hundredths;
};

/// Makes the fields below the days a time of day. Answers the change of day: -1, 0 or 1.
int NormalizeTimeParts(DurationParts& parts);
/// Gives the fields below the days the sign of the first field that is not zero. Answers as above.
int NormalizeIntervalParts(DurationParts& parts);

/// Leaving the day fails: with InvalidDate when the interval has days, else with TimeOutOfRange.
[[nodiscard]] bool TimeAddInterval(TimeValue& sum, TimeValue time, IntervalValue interval);
[[nodiscard]] bool TimeSubtractInterval(TimeValue& difference, TimeValue time, IntervalValue interval);

/// With an incomplete date, leaving the day fails as it does for a time.
[[nodiscard]] bool DateTimeAddInterval(DateTimeValue& sum, DateTimeValue dateTime, IntervalValue interval);
[[nodiscard]] bool DateTimeSubtractInterval(DateTimeValue& difference, DateTimeValue dateTime,
                                            IntervalValue interval);

[[nodiscard]] bool DateAddDays(DateValue& sum, DateValue date, std::int32_t days);

/// Equal dates are no days apart, complete or not.
[[nodiscard]] bool DateDifference(IntervalValue& difference, DateValue a, DateValue b);
[[nodiscard]] bool TimeDifference(IntervalValue& difference, TimeValue a, TimeValue b);
[[nodiscard]] bool DateTimeDifference(IntervalValue& difference, DateTimeValue a, DateTimeValue b);

[[nodiscard]] bool IntervalAdd(IntervalValue& sum, IntervalValue a, IntervalValue b);
[[nodiscard]] bool IntervalSubtract(IntervalValue& difference, IntervalValue a, IntervalValue b);

}  // namespace engine
