/*
 * Reads any value as an integer(4) or a real(8), and turns values into numbers in place, each
 * through a table indexed by the type of the source. Types without an entry get CannotConvert,
 * which raises. Indirect sources are resolved and looked up again by their real type. The smaller
 * integers have no tables: they are narrowed from the integer(4) result. The in-place functions
 * read the number before they release the value, because the release may free what they read from.
 */
#include <cmath>
#include <limits>
#include <utility>

#include "engine/values/conversion/calendar_conversions.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/conversion/number_values.h"
#include "engine/values/errors/raise.h"
#include "engine/values/numbers/int32_rounding.h"
#include "engine/values/numbers/number_scanner.h"
#include "engine/values/record/type_table.h"
#include "engine/values/record/value_ops.h"

namespace engine {
namespace {

using enum TypeCode;
using Value = const ValueRecord&;

constexpr TypeSet kCalendarTypes{Date, Time, DateTime, Interval};

// A template, so that one function fits the signature of each table. It always raises, so no
// result is needed.
template <class Result, class Argument>
Result CannotConvert(Argument) {
    RaiseRuntimeError(EngineError::CannotConvert);
}

// For an integer(1), 127 passes and 128 raises, rather than wrapping round to -128.
template <class Integer>
Integer Narrow(std::int32_t number) {
    if (!std::in_range<Integer>(number)) RaiseRuntimeError(EngineError::IntegerOutOfRange);
    return static_cast<Integer>(number);
}

/// Raises for a faulty number. Text that begins with no number at all passes, as zero.
NumberScanState Checked(const NumberScanState& scan) {
    if (scan.kind == NumberKind::Error) RaiseRuntimeError(scan.error);
    // The replacement state has kind Integer and zeros in its other fields, so callers can read
    // either number from it.
    return scan.kind == NumberKind::NotANumber ? NumberScanState{.kind = NumberKind::Integer} : scan;
}

std::int32_t DecimalAsInt32(Value value) {
    std::int32_t number = 0;
    RaiseIfFailed(DecimalToInt32(*value.Decimal(), number, true));
    return number;
}

void StringToNumber(ValueRecord& value) {
    const NumberScanState scan = Checked(ScanNumberText(value.string->Units()));
    ReleaseValueIfOwned(value);
    if (scan.kind == NumberKind::Integer) {
        // The scan keeps the sign apart from the number: -12 arrives as 12 with the negative flag
        // set.
        value.SetInt32(scan.negative ? -scan.integer : scan.integer);
    } else {
        value.SetReal8(scan.negative ? -scan.real : scan.real);
    }
}

void CalendarToNumber(ValueRecord& value) {
    const double number = CalendarValueToReal(value);
    // A whole number in range becomes an integer(4), so 3.0 gives 3 while 3.5 stays a real(8). The
    // range is tested before the cast, which is undefined for a number that does not fit.
    if (number >= kLowestInt32 && number <= kHighestInt32 && number == std::trunc(number)) {
        value.SetInt32(static_cast<std::int32_t>(number));
    } else {
        value.SetReal8(number);
    }
}

void IndirectToNumber(ValueRecord& value) {
    // Resolving changes the type of the value itself, so the next lookup finds the entry for what
    // it referred to.
    ResolveValue(value, kIndirectMask);
    ConvertValueToNumberInPlace(value);
}

}  // namespace

// Reals and calendar values share one rounding: 2.5 gives 3 and -2.5 gives -3.
constexpr TypeTable<std::int32_t (*)(Value)> ToInt32Table = MakeTypeTable<std::int32_t(Value)>(
    CannotConvert,
    {
        {Nil, [](Value) { return 0; }},
        {{Boolean, Int8}, [](Value v) { return std::int32_t{v.int8}; }},
        {Int16, [](Value v) { return std::int32_t{v.int16}; }},
        {Int32, [](Value v) { return v.int32; }},
        {Real4, [](Value v) { return RoundRealToInt32(v.real4); }},
        {Real8, [](Value v) { return RoundRealToInt32(v.real8); }},
        {Currency, [](Value v) { return CurrencyToInt32(v.currency); }},
        {Decimal, DecimalAsInt32},
        {kCalendarTypes, [](Value v) { return RoundRealToInt32(CalendarValueToReal(v)); }},
        {String,
         [](Value v) { return Checked(ScanNumberValue(v.string->Units(), NumberKind::Integer)).integer; }},
        {kIndirectTypes, [](Value v) { return ValueAsInt32(ResolvedCopy(v, kIndirectMask)); }},
    });

// The integer types go through ValueAsInt32 without loss, since a real(8) holds every 32-bit
// integer exactly.
constexpr TypeTable<double (*)(Value)> ToReal8Table = MakeTypeTable<double(Value)>(
    CannotConvert,
    {
        {{Nil, Boolean, Int8, Int16, Int32}, [](Value v) -> double { return ValueAsInt32(v); }},
        {Real4, [](Value v) -> double { return v.real4; }},
        {Real8, [](Value v) { return v.real8; }},
        {Currency, [](Value v) { return CurrencyToReal8(v.currency); }},
        {Decimal, [](Value v) { return DecimalToReal8(*v.Decimal()); }},
        {kCalendarTypes, CalendarValueToReal},
        {String, [](Value v) { return Checked(ScanNumberValue(v.string->Units(), NumberKind::Real)).real; }},
        {kIndirectTypes, [](Value v) { return ValueAsReal8(ResolvedCopy(v, kIndirectMask)); }},
    });

// Integer(4), real(8) and currency values are left as they are. A decimal stays a decimal, but is
// made writable.
constexpr TypeTable<void (*)(ValueRecord&)> ToNumberInPlace = MakeTypeTable<void(ValueRecord&)>(
    CannotConvert, {
                       {{Nil, Boolean, Int8, Int16}, ConvertScalarToInt32InPlace},
                       {{Int32, Real8, Currency}, [](ValueRecord&) {}},
                       {Real4, [](ValueRecord& v) { v.SetReal8(v.real4); }},
                       {Decimal, MakeValueWritable},
                       {kCalendarTypes, CalendarToNumber},
                       {String, StringToNumber},
                       {kIndirectTypes, IndirectToNumber},
                   });

// The range is tested after the rounding, so 127.4 passes as 127, while 127.5 becomes 128 and
// raises.
std::int8_t ValueAsInt8(const ValueRecord& value) {
    return Narrow<std::int8_t>(ValueAsInt32(value));
}

std::int16_t ValueAsInt16(const ValueRecord& value) {
    return Narrow<std::int16_t>(ValueAsInt32(value));
}

void ConvertScalarToInt32InPlace(ValueRecord& value) {
    // The number may come from a block that the value owns, such as the digits of a decimal, so it
    // is read before the release.
    const std::int32_t number = ValueAsInt32(value);
    ReleaseValueIfOwned(value);
    value.SetInt32(number);
}

void CoerceToIntegerOrString(ValueRecord& value) {
    // The tests below look at the type of the value itself, so an indirect one must be resolved
    // first.
    ResolveValueIfFlagged(value, kIndirectMask);
    if (value.type.IsNumeric()) {
        // Fractions are rounded, so the real keys 2.5 and 3.0 both become 3.
        ConvertScalarToInt32InPlace(value);
    } else if (!value.Is(String)) {
        ConvertValueToStringInPlace(value);
    }
}

}  // namespace engine
