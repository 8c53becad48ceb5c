// Currency and decimal numbers as engine values: how they are stored, and the conversions to them from
// every other type. Unlike the primitives these raise their failures, and leave the source unchanged.
//
// A decimal's digit record lies inside the value when it fits there, and else in a heap block of exactly
// its size that the value owns.
#pragma once

#include <cstdint>

#include "engine/values/numbers/currency.h"
#include "engine/values/numbers/decimal.h"
#include "engine/values/record/type_descriptor.h"
#include "engine/values/record/value_record.h"

namespace engine {

/// Overwrites a value that owns nothing with a copy of the record, which may be one that it borrows.
void StoreDecimal(ValueRecord& value, const DecimalValue& record);

/// Releases what the value owns, which must not include the record, and stores a copy of the record.
void ReplaceWithDecimal(ValueRecord& value, const DecimalValue& record);

/// Rounds a decimal value to the descriptor's precision and scale. It owns its digits afterwards.
void ApplyDecimalTypeToValue(ValueRecord& value, const TypeDescriptor& descriptor);

inline void InitCurrencyValue(ValueRecord& value, CurrencyValue amount) {
    value.SetCurrency(amount);
}

/// The value borrows the record.
inline void InitDecimalValue(ValueRecord& value, const DecimalValue& record) {
    value.Set(BaseTypeWord(TypeCode::Decimal), &record);
}

/// Any value as a number: text that does not begin with one is 0, calendar values count in their units,
/// and indirect values are resolved.
CurrencyValue ValueAsCurrency(const ValueRecord& value);
void ValueAsDecimal(const ValueRecord& value, DecimalValue& out, int precision = 0, int scale = 0);

void ConvertValueToCurrencyInPlace(ValueRecord& value);
void ConvertValueToDecimalInPlace(ValueRecord& value, int precision = 0, int scale = 0);

// The ranges that a built-in member allows for an argument.

inline constexpr std::uint32_t kRangeIncludesLow = 1;
inline constexpr std::uint32_t kRangeIncludesHigh = 2;
inline constexpr std::uint32_t kRangeHasLow = 4;
inline constexpr std::uint32_t kRangeHasHigh = 8;

/// Both bounds always apply.
struct CurrencyRange {
    std::uint32_t flags;
    CurrencyValue low;
    CurrencyValue high;
};

struct DecimalRange {
    std::uint32_t flags;
    DecimalValue low;
    DecimalValue high;
};

/// For a value of that type.
bool CurrencyInRange(const ValueRecord& value, const CurrencyRange& range);
bool DecimalInRange(const ValueRecord& value, const DecimalRange& range);

}  // namespace engine
