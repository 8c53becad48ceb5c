// Reading a value as a truth value, a number or text. Each conversion is a table with one entry for each type
// of source; the functions in front of the tables answer the commonest type without a call.
//
// An indirect source is resolved into a temporary first, and a source is changed only by the conversions that
// say "in place". The conversions to currency, decimal and the calendar types live with those types.
#pragma once

#include <cstdint>

#include "engine/values/record/value_record.h"
#include "engine/values/text/str_holder.h"

namespace engine {

extern const TypeTable<bool (*)(const ValueRecord&)> TruthTable;
extern const TypeTable<bool (*)(const ValueRecord&)> NonEmptyTable;
extern const TypeTable<void (*)(ValueRecord&)> ToNumberInPlace;
extern const TypeTable<std::int32_t (*)(const ValueRecord&)> ToInt32Table;
extern const TypeTable<double (*)(const ValueRecord&)> ToReal8Table;
extern const TypeTable<void (*)(const ValueRecord&, CStrHolder&)> ToTextTable;

inline bool ValueIsTrue(const ValueRecord& value) {
    return value.Is(TypeCode::Boolean) ? value.int8 != 0 : TruthTable[value.type.Index()](value);
}

/// What a comparison with nil asks. Unlike truth, it holds for a date or time that is only partly set.
inline bool ValueIsNonEmpty(const ValueRecord& value) {
    return NonEmptyTable[value.type.Index()](value);
}

/// Fractions are rounded half away from zero.
inline std::int32_t ValueAsInt32(const ValueRecord& value) {
    return value.Is(TypeCode::Int32) ? value.int32 : ToInt32Table[value.type.Index()](value);
}

std::int8_t ValueAsInt8(const ValueRecord& value);
std::int16_t ValueAsInt16(const ValueRecord& value);

inline double ValueAsReal8(const ValueRecord& value) {
    return value.Is(TypeCode::Real8) ? value.real8 : ToReal8Table[value.type.Index()](value);
}

/// The holder only borrows the text of a string value.
inline void ValueAsText(const ValueRecord& value, CStrHolder& holder) {
    ToTextTable[value.type.Index()](value, holder);
}

/// The text of any value, independent of that value.
void CopyValueToStrHolder(const ValueRecord& value, CStrHolder& holder);
/// The text of any value; a string value gives up its block if it owns it, and else lends it.
void MoveValueToStrHolder(ValueRecord& value, CStrHolder& holder);

/// The value becomes an integer(4), a real(8), a currency or a decimal.
inline void ConvertValueToNumberInPlace(ValueRecord& value) {
    ToNumberInPlace[value.type.Index()](value);
}

/// The string does not depend on any other value.
void ConvertValueToStringInPlace(ValueRecord& value);
void ConvertScalarToInt32InPlace(ValueRecord& value);

/// Makes the value a key, in place: resolved, nil and numbers become an integer(4), anything else a string.
void CoerceToIntegerOrString(ValueRecord& value);

/// The same for a value that is known to be indirect.
inline void NormalizeKeyValue(ValueRecord& value) {
    CoerceToIntegerOrString(value);
}

}  // namespace engine
