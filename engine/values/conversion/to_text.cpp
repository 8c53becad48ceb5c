/*
 * Turns a value of the engine into text held by a CStrHolder. A table picks a writer by type code,
 * and a writer formats into a buffer on the stack or attaches a text that already exists. The
 * copying, moving and in-place conversions differ in who owns the text afterwards. A holder may
 * merely borrow its text, so MakeIndependent has to run before the source goes away.
 */
#include "engine/values/calendar/calendar_text.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/errors/raise.h"
#include "engine/values/numbers/decimal.h"
#include "engine/values/record/type_table.h"
#include "engine/values/record/value_ops.h"
#include "syslayer/text/number_text.h"

namespace engine {
namespace {

using enum TypeCode;
using Value = const ValueRecord&;

constexpr StaticCountedString kTrueText{L"TRUE"};
constexpr StaticCountedString kFalseText{L"FALSE"};

constexpr int kReal4Digits = 7;
constexpr int kReal8Digits = 15;
// The literal has 12 units with its terminator, so the width is 11, enough for the longest 32-bit
// number with its sign.
constexpr std::size_t kInt32Width = std::size(L"-2147483648") - 1;

void BooleanText(Value value, CStrHolder& holder) {
    if (value.int8 != 0) {
        holder.Attach(&kTrueText, HolderMode::Static);
    } else {
        holder.Attach(&kFalseText, HolderMode::Static);
    }
}

void IntegerText(Value value, CStrHolder& holder) {
    wchar_t field[kInt32Width];
    // The digits end at the end of the field and the formatter returns where they start. For -42
    // the range covers the last three units, and no terminator is needed.
    holder.SetText({syslayer::FormatIntField(kInt32Width, field, ValueAsInt32(value)), std::end(field)});
}

template <int Digits>
void RealText(Value value, CStrHolder& holder) {
    // A Real4 is widened first, so its digit limit matters: 0.1 becomes 0.100000001490116 at 15
    // digits, and 7 digits hide that tail.
    wchar_t text[syslayer::kRealTextCapacity];
    holder.SetText(syslayer::FormatReal(ValueAsReal8(value), Digits, text));
}

void CurrencyText(Value value, CStrHolder& holder) {
    wchar_t text[kCurrencyTextSize];
    CurrencyToText(text, value.currency);
    holder.SetText(text);
}

void DecimalText(Value value, CStrHolder& holder) {
    wchar_t text[kDecimalTextSize];
    if (DecimalToText(*value.Decimal(), text, kDecimalTextSize) < 0) RaiseNumericError();
    holder.SetText(text);
}

template <class Payload, std::size_t (*Write)(Payload, wchar_t*)>
void CalendarText(Value value, CStrHolder& holder) {
    wchar_t text[kDateTimeTextCapacity];
    holder.SetText({text, Write(value.Payload<Payload>(), text)});
}

void IndirectText(Value value, CStrHolder& holder) {
    // The resolved copy dies with this function. Moving out of it lets a string that it owns pass
    // to the holder without another copy.
    ValueHolder resolved = ResolvedCopy(value, kIndirectMask);
    MoveValueToStrHolder(resolved, holder);
}

}  // namespace

constexpr TypeTable<void (*)(Value, CStrHolder&)> ToTextTable = MakeTypeTable<void(Value, CStrHolder&)>(
    [](Value, CStrHolder&) { RaiseRuntimeError(EngineError::CannotConvert); },
    {
        {Nil, [](Value, CStrHolder& holder) { holder.SetText(L""); }},
        {Boolean, BooleanText},
        {{Int8, Int16, Int32}, IntegerText},
        {Real4, RealText<kReal4Digits>},
        {Real8, RealText<kReal8Digits>},
        {Currency, CurrencyText},
        {Decimal, DecimalText},
        {Date, CalendarText<DateValue, DateToText>},
        {Time, CalendarText<TimeValue, TimeToText>},
        {DateTime, CalendarText<DateTimeValue, DateTimeToText>},
        {Interval, CalendarText<IntervalValue, IntervalToText>},
        {String, HolderFromStringValue},
        {kIndirectTypes, IndirectText},
    });

void CopyValueToStrHolder(const ValueRecord& value, CStrHolder& holder) {
    if (value.Is(TypeCode::String)) {
        holder.Attach(DuplicateCountedString(value.string), HolderMode::Owned);
    } else {
        ValueAsText(value, holder);
        // The holder may still point at a static text such as kTrueText or at the value's own
        // data.
        holder.MakeIndependent();
    }
}

void MoveValueToStrHolder(ValueRecord& value, CStrHolder& holder) {
    if (value.Is(TypeCode::String) && value.type.OwnsPayload()) {
        holder.Attach(value.string, HolderMode::Owned);
        // The block now belongs to the holder. With the bit left set, both would free it.
        value.type = value.type.Without(kOwnedBit);
    } else {
        ValueAsText(value, holder);
    }
}

void ConvertValueToStringInPlace(ValueRecord& value) {
    CStrHolder text;
    MoveValueToStrHolder(value, text);
    // Must come before the release, because the text may borrow from the value. A string that was
    // moved out has lost its owned bit by now, so the release leaves it alone.
    text.MakeIndependent();
    ReleaseValueIfOwned(value);
    MoveStrHolderToValue(value, text);
}

}  // namespace engine
