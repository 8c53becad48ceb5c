#include "engine/values/calendar/calendar_conversions.h"

#include "engine/values/calendar/calendar_counts.h"
#include "engine/values/calendar/calendar_parser.h"
#include "engine/values/calendar/calendar_units.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/record/value_ops.h"

namespace engine {
namespace {

using enum TypeCode;

/// The sources that all four conversions treat alike: everything but the calendar types.
template <typename Payload>
Payload ConvertOtherSource(const ValueRecord& value, Payload (*convert)(const ValueRecord&),
                           bool (*parse)(Payload&, const wchar_t*)) {
    Payload payload{};
    switch (value.Code()) {
        case Nil: break;
        case Boolean:
        case Int8:
        case Int16:
        case Int32: RaiseIfCalendarFailed(FromUnits(payload, ValueAsInt32(value))); break;
        case Real4:
        case Real8:
        case Currency:
        case Decimal: RaiseIfCalendarFailed(FromUnits(payload, ValueAsReal8(value))); break;
        case String: RaiseIfCalendarFailed(parse(payload, value.string->Units())); break;
        case Object:
        case NamedObject:
        case Expression:
        case Reference:
        case MemberReference: return convert(ResolvedCopy(value, kIndirectMask));
        default: RaiseRuntimeError(EngineError::CannotConvert);
    }
    return payload;
}

TimeValue TimeOfDay(IntervalValue sinceMidnight) {
    if (sinceMidnight.days != 0 || sinceMidnight.IsNegative()) RaiseRuntimeError(EngineError::CannotConvert);
    return TimeValue::FromFields(sinceMidnight.hours, sinceMidnight.minutes, sinceMidnight.seconds,
                                 sinceMidnight.hundredths);
}

}  // namespace

DateValue ValueToDate(const ValueRecord& value) {
    switch (value.Code()) {
        case Date: return value.Payload<DateValue>();
        case DateTime: return value.Payload<DateTimeValue>().date;
        default: return ConvertOtherSource(value, ValueToDate, ParseUnfoldedDateText);
    }
}

TimeValue ValueToTime(const ValueRecord& value) {
    switch (value.Code()) {
        case Time: return value.Payload<TimeValue>();
        case DateTime: return value.Payload<DateTimeValue>().time;
        case Interval: return TimeOfDay(value.Payload<IntervalValue>());
        default: return ConvertOtherSource(value, ValueToTime, ParseUnfoldedTimeText);
    }
}

DateTimeValue ValueToDateTime(const ValueRecord& value) {
    switch (value.Code()) {
        case Date: return {.time = {}, .date = value.Payload<DateValue>()};
        case Time: return {.time = value.Payload<TimeValue>(), .date = {}};
        case DateTime: return value.Payload<DateTimeValue>();
        default: return ConvertOtherSource(value, ValueToDateTime, ParseUnfoldedDateTimeText);
    }
}

IntervalValue ValueToInterval(const ValueRecord& value) {
    switch (value.Code()) {
        case Time: return IntervalFromTime(value.Payload<TimeValue>());
        case Interval: return value.Payload<IntervalValue>();
        default: return ConvertOtherSource(value, ValueToInterval, ParseUnfoldedIntervalText);
    }
}

void ConvertValueToIntervalInPlace(ValueRecord& value) {
    const IntervalValue interval = ValueToInterval(value);
    ReleaseValueIfOwned(value);
    InitIntervalValue(value, interval);
}

double CalendarValueToReal(const ValueRecord& value) {
    double units;
    switch (value.Code()) {
        case Date: RaiseIfCalendarFailed(DateToUnits(value.Payload<DateValue>(), units)); return units;
        case Time: return TimeToUnits(value.Payload<TimeValue>());
        case DateTime:
            RaiseIfCalendarFailed(DateTimeToUnits(value.Payload<DateTimeValue>(), units));
            return units;
        default: return IntervalToUnits(value.Payload<IntervalValue>());
    }
}

void NegateInterval(ValueRecord& value) {
    IntervalValue& interval = value.Payload<IntervalValue>();
    interval = -interval;
}

}  // namespace engine
