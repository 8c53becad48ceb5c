// The add and subtract handlers for pairs in which a date, time, datetime or interval takes part.
//
// Adding needs a duration on one side, so numbers and strings become intervals, and so does a time of day
// that meets a date or another time. Subtracting two moments gives the interval between them. The result
// replaces the left operand, which a failure leaves as it was. Neither operand is indirect.
#pragma once

#include "engine/values/calendar/calendar_types.h"
#include "engine/values/record/value_record.h"

namespace engine {

void AddCalendarValues(ValueRecord& left, ValueRecord& right);
/// The left operand is a calendar value, or the right one is an interval.
void SubtractCalendarValues(ValueRecord& left, ValueRecord& right);

/// Moves a date value in place. It stays a date over whole days and becomes a datetime otherwise.
[[nodiscard]] bool DateAddInterval(ValueRecord& date, IntervalValue interval);
[[nodiscard]] bool DateSubtractInterval(ValueRecord& date, IntervalValue interval);

extern const TypeTable<void (*)(ValueRecord&)> DateOperandCoercions;

/// Turns an operand into a calendar value in place: a number into an interval, a string into the date, time
/// or datetime that it spells. A string that spells none raises and is left as the empty datetime.
inline void CoerceDateOperand(ValueRecord& value) {
    DateOperandCoercions[value.type.Index()](value);
}

}  // namespace engine
