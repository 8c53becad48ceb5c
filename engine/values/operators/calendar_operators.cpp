#include "engine/values/operators/calendar_operators.h"

#include "engine/values/calendar/calendar_arithmetic.h"
#include "engine/values/calendar/calendar_status.h"
#include "engine/values/calendar/grammar/calendar_parser.h"
#include "engine/values/conversion/calendar_conversions.h"
#include "engine/values/record/type_table.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/text/string_layout.h"

namespace engine {
namespace {

using enum TypeCode;

bool HasDate(const ValueRecord& value) {
    return value.Is(Date) || value.Is(DateTime);
}

/// A point on the calendar or the clock, as opposed to a length of time.
bool IsMoment(const ValueRecord& value) {
    return HasDate(value) || value.Is(Time);
}

/// A moment moved by the interval; anything else taken as an interval and added to it.
ValueRecord Sum(const ValueRecord& base, IntervalValue interval) {
    ValueRecord sum;
    if (base.Is(Date)) {
        CopyValue(sum, base);
        RaiseIfCalendarFailed(DateAddInterval(sum, interval));
    } else if (base.Is(Time)) {
        TimeValue time;
        RaiseIfCalendarFailed(TimeAddInterval(time, base.Payload<TimeValue>(), interval));
        InitTimeValue(sum, time);
    } else if (base.Is(DateTime)) {
        DateTimeValue dateTime;
        RaiseIfCalendarFailed(DateTimeAddInterval(dateTime, base.Payload<DateTimeValue>(), interval));
        InitDateTimeValue(sum, dateTime);
    } else {
        RaiseIfCalendarFailed(IntervalAdd(interval, ValueToInterval(base), interval));
        InitIntervalValue(sum, interval);
    }
    return sum;
}

void Replace(ValueRecord& operand, const ValueRecord& result) {
    ReleaseValueIfOwned(operand);
    CopyValue(operand, result);
}

void CoerceStringOperand(ValueRecord& value) {
    DateTimeValue parsed;
    const ParsedCalendarKind kind = ParseUnfoldedDateOrTimeText(parsed, value.string->Units());
    ReleaseValueIfOwned(value);
    switch (kind) {
        case ParsedCalendarKind::Date: InitDateValue(value, parsed.date); break;
        case ParsedCalendarKind::Time: InitTimeValue(value, parsed.time); break;
        default: InitDateTimeValue(value, parsed);
    }
    RaiseIfCalendarFailed(kind != ParsedCalendarKind::Failed);
}

void CoerceIndirectOperand(ValueRecord& value) {
    ResolveValue(value, kIndirectMask);
    CoerceDateOperand(value);
}

}  // namespace

bool DateAddInterval(ValueRecord& date, IntervalValue interval) {
    DateTimeValue moved{.time = {}, .date = date.Payload<DateValue>()};
    if (interval.HasTimePart()) {
        if (!DateTimeAddInterval(moved, moved, interval)) return false;
        InitDateTimeValue(date, moved);
    } else {
        if (!DateAddDays(moved.date, moved.date, interval.days)) return false;
        InitDateValue(date, moved.date);
    }
    return true;
}

bool DateSubtractInterval(ValueRecord& date, IntervalValue interval) {
    return DateAddInterval(date, -interval);
}

void AddCalendarValues(ValueRecord& left, ValueRecord& right) {
    const bool movesRight = HasDate(right) || (right.Is(Time) && !IsMoment(left));
    Replace(left, movesRight ? Sum(right, ValueToInterval(left)) : Sum(left, ValueToInterval(right)));
}

void SubtractCalendarValues(ValueRecord& left, ValueRecord& right) {
    if (IsMoment(left) && IsMoment(right)) {
        IntervalValue difference;
        RaiseIfCalendarFailed(DateTimeDifference(difference, ValueToDateTime(left), ValueToDateTime(right)));
        InitIntervalValue(left, difference);
    } else {
        Replace(left, Sum(left, -ValueToInterval(right)));
    }
}

constexpr TypeTable<void (*)(ValueRecord&)> DateOperandCoercions = MakeTypeTable<void(ValueRecord&)>(
    ConvertValueToIntervalInPlace, {
                                       {{Date, Time, DateTime}, [](ValueRecord&) {}},
                                       {String, CoerceStringOperand},
                                       {kIndirectTypes, CoerceIndirectOperand},
                                   });

}  // namespace engine
