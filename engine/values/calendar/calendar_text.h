// The text forms in which the engine prints calendar values. An absent field is left out and its
// separators stay: "2024/03/05", "/03/05", "09:05:00.50", "::", "2024/03/05;09:05:00", "-26:03:04".
//
// Each function writes a terminated text and answers its length.
#pragma once

#include <cstddef>

#include "engine/values/calendar/calendar_types.h"

namespace engine {

/// Buffer sizes in units, terminator included. The last holds any of the four forms.
inline constexpr std::size_t kDateTextCapacity = 11;
inline constexpr std::size_t kTimeTextCapacity = 12;
inline constexpr std::size_t kIntervalTextCapacity = 22;
inline constexpr std::size_t kDateTimeTextCapacity = 23;

std::size_t DateToText(DateValue date, wchar_t* out);
std::size_t TimeToText(TimeValue time, wchar_t* out);
/// A half that is empty is left out, unless both are.
std::size_t DateTimeToText(DateTimeValue dateTime, wchar_t* out);
/// The days are folded into the hours.
std::size_t IntervalToText(IntervalValue interval, wchar_t* out);

}  // namespace engine
