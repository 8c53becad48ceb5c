/*
 * Decides by type code whether a value counts as true and whether it counts as non-empty. Both
 * questions have a table of small tests, and the second falls back on the first except where the
 * answers may differ. Indirect values are resolved into a temporary copy and asked the same
 * question again.
 */
#include "engine/values/calendar/calendar_types.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/errors/raise.h"
#include "engine/values/numbers/decimal.h"
#include "engine/values/record/container_payloads.h"
#include "engine/values/record/type_table.h"
#include "engine/values/record/value_ops.h"

namespace engine {
namespace {

using enum TypeCode;
using Value = const ValueRecord&;

}  // namespace

// The fallback spells out its bool result because a body that only raises would be deduced as
// void. Numbers are compared with zero, so a NaN is true and -0.0 is false. Containers are judged
// by their bounds or first entry, not by the values inside.
constexpr TypeTable<bool (*)(Value)> TruthTable = MakeTypeTable<bool(Value)>(
    [](Value) -> bool { RaiseRuntimeError(EngineError::TypeMismatch); },
    {
        {Nil, [](Value) { return false; }},
        {{Boolean, Int8}, [](Value v) { return v.int8 != 0; }},
        {Int16, [](Value v) { return v.int16 != 0; }},
        {Int32, [](Value v) { return v.int32 != 0; }},
        {Real4, [](Value v) { return v.real4 != 0; }},
        {Real8, [](Value v) { return v.real8 != 0; }},
        {Currency, [](Value v) { return v.currency != 0; }},
        {Decimal, [](Value v) { return !v.Decimal()->IsZero(); }},
        {Date, [](Value v) { return v.Payload<DateValue>().IsComplete(); }},
        {Time, [](Value v) { return v.Payload<TimeValue>().IsComplete(); }},
        {DateTime, [](Value v) { return v.Payload<DateTimeValue>().IsComplete(); }},
        {Interval, [](Value v) { return v.Payload<IntervalValue>().IsSet(); }},
        {String, [](Value v) { return !v.string->IsEmpty(); }},
        {Binary, [](Value v) { return v.binary.length != 0; }},
        {Array, [](Value v) { return !BoundsOf(ArrayOf(v)).empty(); }},
        {AssocArray, [](Value v) { return AssocOf(v).first != nullptr; }},
        {Structure, [](Value) { return true; }},
        {Unknown, [](Value v) { return v.unknown != nullptr; }},
        {kIndirectTypes, [](Value v) { return ValueIsTrue(ResolvedCopy(v, kIndirectMask)); }},
    });

// Dates, times and datetimes ask IsSet here but IsComplete for truth. Indirect types need their
// own row: through the fallback, a reference to a date would be tested for completeness instead.
constexpr TypeTable<bool (*)(Value)> NonEmptyTable = MakeTypeTable<bool(Value)>(
    ValueIsTrue,
    {
        {Date, [](Value v) { return v.Payload<DateValue>().IsSet(); }},
        {Time, [](Value v) { return v.Payload<TimeValue>().IsSet(); }},
        {DateTime, [](Value v) { return v.Payload<DateTimeValue>().IsSet(); }},
        {kIndirectTypes, [](Value v) { return ValueIsNonEmpty(ResolvedCopy(v, kIndirectMask)); }},
    });

}  // namespace engine
