/*
 * Stores decimals in value records and converts any value to currency or decimal. The reading
 * functions resolve an indirect source into a temporary, then switch on the type, and the in-place
 * functions call them first and replace the value only when they have succeeded. All decimals that
 * are stored go through StoreDecimal, which picks between the bytes inside the value and a heap
 * block. The range tests at the end read the payload directly, so they need a value that already
 * has the right type.
 */
#include "engine/values/conversion/number_values.h"

#include <cstring>

#include "engine/values/conversion/conversions.h"
#include "engine/values/memory/heap.h"
#include "engine/values/numbers/number_scanner.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/text/string_layout.h"

namespace engine {
namespace {

/// Zero for text that does not begin with a number.
DecimalValue ScanDecimal(const CountedString& text) {
    const NumberScanState number = ScanNumberValue(text.Units(), NumberKind::Decimal);
    if (number.kind == NumberKind::Error) RaiseRuntimeError(number.error);
    return number.kind == NumberKind::Decimal ? number.decimal : kDecimalZero;
}

/// `margin` is the sign of the distance from a bound toward the inside of the range.
bool RespectsBound(int margin, bool inclusive) {
    // With a low bound of 5, the number 5 has margin 0 and passes only if the bound is inclusive,
    // while 6 has a positive margin and always passes.
    return margin > 0 || (inclusive && margin == 0);
}

}  // namespace

void StoreDecimal(ValueRecord& value, const DecimalValue& record) {
    const std::size_t size = record.Size();
    // Only the bytes that the record uses are copied, so a short one fits inside the value
    // although a full DecimalValue might not.
    const bool fitsInline = size <= ValueRecord::kInlineDecimalSize;
    void* const storage = fitsInline ? value.InlineDecimalBytes() : AllocBytes(size);
    std::memmove(storage, &record, size);
    // An inline decimal points into its own record. Whoever moves such a value as plain words must
    // repoint it afterwards, as the sort does after a swap.
    value.Set(fitsInline ? kInlineDecimalType : OwnedTypeWord(TypeCode::Decimal),
              static_cast<const DecimalValue*>(storage));
}

void ReplaceWithDecimal(ValueRecord& value, const DecimalValue& record) {
    ClearValue(value);
    StoreDecimal(value, record);
}

void ApplyDecimalTypeToValue(ValueRecord& value, const TypeDescriptor& descriptor) {
    // A borrowed record is copied first, because the rounding below writes to the digits in place
    // and would change them for their owner too.
    if (!value.type.Has(kOwnedBit | kInlineDecimalBit)) StoreDecimal(value, *value.Decimal());
    RepointInlineDecimal(value);
    // The digits are the value's own by now, and rounding never makes a record longer.
    auto& record = const_cast<DecimalValue&>(*value.Decimal());
    RaiseIfFailed(ApplyPrecisionScale(record, descriptor.decimal.precision, descriptor.decimal.scale));
}

CurrencyValue ValueAsCurrency(const ValueRecord& value) {
    // The type switch below has no case for indirect values, so they are resolved before it.
    if (value.type.IsIndirect()) return ValueAsCurrency(ResolvedCopy(value, kIndirectMask));
    CurrencyValue amount = 0;
    switch (value.Code()) {
        using enum TypeCode;
        case Nil:
        case Boolean:
        case Int8:
        case Int16:
        case Int32: return Int32ToCurrency(ValueAsInt32(value));
        case Currency: return value.currency;
        case Decimal: RaiseIfFailed(DecimalToCurrency(*value.Decimal(), amount)); break;
        // Text is scanned as a decimal and not as a real, so that 0.1 arrives without a binary
        // rounding error.
        case String: RaiseIfFailed(DecimalToCurrency(ScanDecimal(*value.string), amount)); break;
        // Reals and calendar values come here. So do types that are no number at all, for which
        // ValueAsReal8 raises.
        default: RaiseIfFailed(Real8ToCurrency(amount, ValueAsReal8(value)));
    }
    return amount;
}

void ValueAsDecimal(const ValueRecord& value, DecimalValue& out, int precision, int scale) {
    if (value.type.IsIndirect())
        return ValueAsDecimal(ResolvedCopy(value, kIndirectMask), out, precision, scale);
    switch (value.Code()) {
        using enum TypeCode;
        case Nil:
        case Boolean:
        case Int8:
        case Int16:
        case Int32: return RaiseIfFailed(Int32ToDecimal(out, ValueAsInt32(value), precision, scale));
        case Currency: return RaiseIfFailed(CurrencyToDecimal(out, value.currency, precision, scale));
        case Decimal: CopyDecimal(out, *value.Decimal()); break;
        case String: out = ScanDecimal(*value.string); break;
        default: return RaiseIfFailed(Real8ToDecimal(out, ValueAsReal8(value), precision, scale));
    }
    // Only decimals and strings get this far. The other conversions take the precision and scale
    // themselves and have returned.
    RaiseIfFailed(ApplyPrecisionScale(out, precision, scale));
}

void ConvertValueToCurrencyInPlace(ValueRecord& value) {
    // The amount is taken before the release, which may free the text or digits that it comes
    // from.
    const CurrencyValue amount = ValueAsCurrency(value);
    ReleaseValueIfOwned(value);
    value.SetCurrency(amount);
}

void ConvertValueToDecimalInPlace(ValueRecord& value, int precision, int scale) {
    DecimalValue record;
    // The digits go to a local record, since the replacement releases what the value owns before
    // it copies them.
    ValueAsDecimal(value, record, precision, scale);
    ReplaceWithDecimal(value, record);
}

bool CurrencyInRange(const ValueRecord& value, const CurrencyRange& range) {
    const CurrencyValue amount = value.currency;
    // With bounds 0 and 100 and only the low one inclusive, 0 passes and 100 does not.
    return (range.flags & kRangeIncludesLow ? amount >= range.low : amount > range.low) &&
           (range.flags & kRangeIncludesHigh ? amount <= range.high : amount < range.high);
}

bool DecimalInRange(const ValueRecord& value, const DecimalRange& range) {
    const DecimalValue& number = *value.Decimal();
    // A bound without its flag holds for every number, and its record is not read.
    const bool lowHolds = !(range.flags & kRangeHasLow) ||
                          RespectsBound(CompareDecimals(number, range.low), range.flags & kRangeIncludesLow);
    // The operands change sides here, so that a positive margin again means inside: 7 lies below a
    // high bound of 10.
    const bool highHolds =
        !(range.flags & kRangeHasHigh) ||
        RespectsBound(CompareDecimals(range.high, number), range.flags & kRangeIncludesHigh);
    return lowHolds && highHolds;
}

}  // namespace engine
