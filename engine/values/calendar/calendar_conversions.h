// Values of any type as calendar payloads: the to-date, to-time, to-datetime and to-interval conversions.
//
// Nil gives the empty payload, a number counts in the units of `dateTimeUnitWord`, a string is parsed and
// an indirect value is resolved. What cannot be converted raises.
#pragma once

#include "engine/values/calendar/calendar_types.h"

namespace engine {

struct ValueRecord;

DateValue ValueToDate(const ValueRecord& value);
TimeValue ValueToTime(const ValueRecord& value);
DateTimeValue ValueToDateTime(const ValueRecord& value);
IntervalValue ValueToInterval(const ValueRecord& value);

/// A date, time, datetime or interval value as a number of its units. The conversions to integer,
/// currency and decimal all start from this.
double CalendarValueToReal(const ValueRecord& value);

/// Negates an interval value in place.
void NegateInterval(ValueRecord& value);

}  // namespace engine
