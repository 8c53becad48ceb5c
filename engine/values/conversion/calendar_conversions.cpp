/*
 * Turns a value of any type into one of the four calendar payloads by a table lookup on the type
 * of the source. Each table has its own entries for the calendar sources that it accepts and hands
 * all other types to one shared template. An indirect source is resolved into a temporary and goes
 * through the same table again, so it ends at the entry for its real type. A calendar source
 * without an entry reaches the template's default case and raises. The way back, from a calendar
 * value to a plain number, is a single switch.
 */
#include "engine/values/conversion/calendar_conversions.h"

#include "engine/values/calendar/calendar_counts.h"
#include "engine/values/calendar/calendar_status.h"
#include "engine/values/calendar/calendar_units.h"
#include "engine/values/calendar/grammar/calendar_parser.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/record/type_table.h"
#include "engine/values/record/value_ops.h"

namespace engine {
namespace {

using enum TypeCode;
using Value = const ValueRecord&;

/// The sources that all four conversions treat alike: everything but the calendar types.
template <typename Payload, Payload (*Convert)(Value), bool (*Parse)(Payload&, const wchar_t*)>
Payload ConvertOtherSource(Value value) {
    Payload payload{};
    switch (value.Code()) {
        case Nil: break;
        case Boolean:
        case Int8:
        case Int16:
        case Int32: RaiseIfCalendarFailed(FromUnits(payload, ValueAsInt32(value))); break;
        // These all pass through a real(8), so a long decimal may lose its last digits before the
        // units are counted.
        case Real4:
        case Real8:
        case Currency:
        case Decimal: RaiseIfCalendarFailed(FromUnits(payload, ValueAsReal8(value))); break;
        case String: RaiseIfCalendarFailed(Parse(payload, value.string->Units())); break;
        case Object:
        case NamedObject:
        case Expression:
        case Reference:
        // The temporary lives until the call returns, and the payload comes back by value.
        case MemberReference: return Convert(ResolvedCopy(value, kIndirectMask));
        default: RaiseRuntimeError(EngineError::CannotConvert);
    }
    return payload;
}

// Only an interval without whole days and without a sign is a time of day: 0 days 13:45:10 gives
// 13:45:10, while 1 day 02:00:00 raises. Minus five minutes has no days either, so the sign needs
// its own test.
TimeValue TimeOfDay(IntervalValue sinceMidnight) {
    if (sinceMidnight.days != 0 || sinceMidnight.IsNegative()) RaiseRuntimeError(EngineError::CannotConvert);
    return TimeValue::FromFields(sinceMidnight.hours, sinceMidnight.minutes, sinceMidnight.seconds,
                                 sinceMidnight.hundredths);
}

}  // namespace

// A datetime loses its time of day here. A time or an interval has no entry and raises.
constexpr TypeTable<DateValue (*)(Value)> ToDateTable =
    MakeTypeTable<DateValue(Value)>(ConvertOtherSource<DateValue, ValueToDate, ParseUnfoldedDateText>,
                                    {
                                        {Date, [](Value v) { return v.Payload<DateValue>(); }},
                                        {DateTime, [](Value v) { return v.Payload<DateTimeValue>().date; }},
                                    });

// A datetime loses its date. A date has no entry, so it raises instead of giving midnight.
constexpr TypeTable<TimeValue (*)(Value)> ToTimeTable = MakeTypeTable<TimeValue(Value)>(
    ConvertOtherSource<TimeValue, ValueToTime, ParseUnfoldedTimeText>,
    {
        {Time, [](Value v) { return v.Payload<TimeValue>(); }},
        {DateTime, [](Value v) { return v.Payload<DateTimeValue>().time; }},
        {Interval, [](Value v) { return TimeOfDay(v.Payload<IntervalValue>()); }},
    });

// The half that the source lacks stays empty: 14:30 becomes a datetime with that time and an empty
// date. An interval raises.
constexpr TypeTable<DateTimeValue (*)(Value)> ToDateTimeTable = MakeTypeTable<DateTimeValue(Value)>(
    ConvertOtherSource<DateTimeValue, ValueToDateTime, ParseUnfoldedDateTimeText>,
    {
        {Date, [](Value v) { return DateTimeValue{.time = {}, .date = v.Payload<DateValue>()}; }},
        {Time, [](Value v) { return DateTimeValue{.time = v.Payload<TimeValue>(), .date = {}}; }},
        {DateTime, [](Value v) { return v.Payload<DateTimeValue>(); }},
    });

constexpr TypeTable<IntervalValue (*)(Value)> ToIntervalTable = MakeTypeTable<IntervalValue(Value)>(
    ConvertOtherSource<IntervalValue, ValueToInterval, ParseUnfoldedIntervalText>,
    {
        {Time, [](Value v) { return IntervalFromTime(v.Payload<TimeValue>()); }},
        {Interval, [](Value v) { return v.Payload<IntervalValue>(); }},
    });

void ConvertValueToIntervalInPlace(ValueRecord& value) {
    // The payload is read before the release, which may free the string that it is parsed from. A
    // conversion that raises leaves the value as it was.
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
        // Any other type is read as an interval without a test, so the caller must pass a calendar
        // value.
        default: return IntervalToUnits(value.Payload<IntervalValue>());
    }
}

void NegateInterval(ValueRecord& value) {
    IntervalValue& interval = value.Payload<IntervalValue>();
    interval = -interval;
}

}  // namespace engine
