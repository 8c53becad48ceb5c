// Calendar values as plain numbers, and back, by the units in `dateTimeUnitWord`.
//
// Every count of hundredths fits a double exactly, so the real result serves the integer conversions too.
// A real source is rounded half away from zero; NaN and the infinities are out of range.
#pragma once

#include <cstdint>

#include "engine/values/calendar/calendar_types.h"

namespace engine {

/// An incomplete date fails with InvalidDate.
[[nodiscard]] bool DateToUnits(DateValue date, double& units);
[[nodiscard]] bool DateTimeToUnits(DateTimeValue dateTime, double& units);
double TimeToUnits(TimeValue time);
double IntervalToUnits(IntervalValue interval);

/// An integer is cut down to whole days, where a real is rounded.
[[nodiscard]] bool FromUnits(DateValue& date, std::int32_t units);
[[nodiscard]] bool FromUnits(DateValue& date, double units);
[[nodiscard]] bool FromUnits(TimeValue& time, std::int32_t units);
[[nodiscard]] bool FromUnits(TimeValue& time, double units);
[[nodiscard]] bool FromUnits(DateTimeValue& dateTime, std::int32_t units);
[[nodiscard]] bool FromUnits(DateTimeValue& dateTime, double units);
[[nodiscard]] bool FromUnits(IntervalValue& interval, std::int32_t units);
[[nodiscard]] bool FromUnits(IntervalValue& interval, double units);

}  // namespace engine
