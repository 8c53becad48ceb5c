// Calendar payloads in value records, and the conversion of any value to each of the four.
//
// Nil gives the empty payload, a number counts in the units of `dateTimeUnitWord`, a string is parsed and
// an indirect value is resolved. What cannot be converted raises.
#pragma once

#include "engine/values/calendar/calendar_types.h"
#include "engine/values/errors/raise.h"
#include "engine/values/record/value_record.h"

namespace engine {

/// Passes on the failure of a calendar routine as its engine error.
inline void RaiseIfCalendarFailed(bool succeeded) {
    if (!succeeded) RaiseDateTimeError();
}

// The constructors overwrite the record, which must own nothing.

inline void InitDateValue(ValueRecord& value, DateValue date) {
    value.Set(BaseTypeWord(TypeCode::Date), date);
}

inline void InitTimeValue(ValueRecord& value, TimeValue time) {
    value.Set(BaseTypeWord(TypeCode::Time), time);
}

inline void InitDateTimeValue(ValueRecord& value, DateTimeValue dateTime) {
    value.Set(BaseTypeWord(TypeCode::DateTime), dateTime);
}

inline void InitIntervalValue(ValueRecord& value, IntervalValue interval) {
    value.Set(BaseTypeWord(TypeCode::Interval), interval);
}

DateValue ValueToDate(const ValueRecord& value);
TimeValue ValueToTime(const ValueRecord& value);
DateTimeValue ValueToDateTime(const ValueRecord& value);
IntervalValue ValueToInterval(const ValueRecord& value);

/// Makes the value an interval, releasing what it held.
void ConvertValueToIntervalInPlace(ValueRecord& value);

/// A date, time, datetime or interval value as a number of its units. The conversions to integer,
/// currency and decimal all start from this.
double CalendarValueToReal(const ValueRecord& value);

/// Negates an interval value in place.
void NegateInterval(ValueRecord& value);

}  // namespace engine
