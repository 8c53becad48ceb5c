// Calendar payloads in value records, and the conversion of any value to each of the four.
//
// Nil gives the empty payload, a number counts in the units of `dateTimeUnitWord`, a string is parsed and
// an indirect value is resolved. What cannot be converted raises.
#pragma once

#include "engine/values/calendar/calendar_types.h"
#include "engine/values/record/value_record.h"

namespace engine {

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

// By the type of the source.
extern const TypeTable<DateValue (*)(const ValueRecord&)> ToDateTable;
extern const TypeTable<TimeValue (*)(const ValueRecord&)> ToTimeTable;
extern const TypeTable<DateTimeValue (*)(const ValueRecord&)> ToDateTimeTable;
extern const TypeTable<IntervalValue (*)(const ValueRecord&)> ToIntervalTable;

inline DateValue ValueToDate(const ValueRecord& value) {
    return ToDateTable[value.type.Index()](value);
}

inline TimeValue ValueToTime(const ValueRecord& value) {
    return ToTimeTable[value.type.Index()](value);
}

inline DateTimeValue ValueToDateTime(const ValueRecord& value) {
    return ToDateTimeTable[value.type.Index()](value);
}

inline IntervalValue ValueToInterval(const ValueRecord& value) {
    return ToIntervalTable[value.type.Index()](value);
}

/// Makes the value an interval, releasing what it held.
void ConvertValueToIntervalInPlace(ValueRecord& value);

/// A date, time, datetime or interval value as a number of its units. The conversions to integer,
/// currency and decimal all start from this.
double CalendarValueToReal(const ValueRecord& value);

/// Negates an interval value in place.
void NegateInterval(ValueRecord& value);

}  // namespace engine
