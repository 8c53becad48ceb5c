// An automation date is a real: whole days from 1899-12-30 in the Gregorian calendar, and the time of day as
// the fraction. It holds the years 100 to 9999, to the second. Day 0 stands for "no date".
#pragma once

#include "classlib/win32.h"
#include "engine/values/calendar/calendar_types.h"
#include "engine/values/record/value_record.h"

namespace engine::runtime {

/// Overwrites the value with a datetime. Day 0 gives the empty date and midnight the empty time.
void DateTimeFromOleDate(ValueRecord& value, DATE date);

/// Hundredths are dropped, and an absent time field counts as zero. A date that is neither empty nor one that
/// automation can hold is out of range.
DATE OleDateFromDateTime(DateTimeValue dateTime);

}  // namespace engine::runtime
