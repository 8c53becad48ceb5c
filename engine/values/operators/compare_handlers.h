// The handlers on the compare page; operator_tables.cpp says which pairs of types each one serves.
#pragma once

#include <cstdint>

#include "engine/values/record/value_record.h"

namespace engine::compare_handlers {

/// Nil counts as false, a boolean as its byte, and the other operand as its truth.
std::int32_t AsTruths(ValueRecord& left, ValueRecord& right);
/// The same for two different types, which strict comparison refuses.
std::int32_t AsMixedTruths(ValueRecord& left, ValueRecord& right);

// Both operands are converted to the named type.
std::int32_t AsIntegers(ValueRecord& left, ValueRecord& right);
std::int32_t AsReals(ValueRecord& left, ValueRecord& right);
std::int32_t AsCurrency(ValueRecord& left, ValueRecord& right);
std::int32_t AsDecimals(ValueRecord& left, ValueRecord& right);

/// Copies of the operands are promoted to numbers and compared again.
std::int32_t AsNumbers(ValueRecord& left, ValueRecord& right);
/// The same for two different families, which strict comparison refuses.
std::int32_t AsMixedNumbers(ValueRecord& left, ValueRecord& right);

/// Dates, times and datetimes, where a missing half comes before any that is present.
std::int32_t AsMoments(ValueRecord& left, ValueRecord& right);
/// One of them with a string, which is parsed. Strict comparison refuses it.
std::int32_t AsParsedMoments(ValueRecord& left, ValueRecord& right);

/// By signed length.
std::int32_t AsIntervals(ValueRecord& left, ValueRecord& right);
/// An interval with a string, which is parsed. Strict comparison refuses it.
std::int32_t AsParsedIntervals(ValueRecord& left, ValueRecord& right);

std::int32_t AsStrings(ValueRecord& left, ValueRecord& right);
/// By length first.
std::int32_t AsBinaries(ValueRecord& left, ValueRecord& right);

/// Indirect operands are resolved in place and compared again.
std::int32_t Resolving(ValueRecord& left, ValueRecord& right);

[[noreturn]] std::int32_t Mismatch(ValueRecord& left, ValueRecord& right);

}  // namespace engine::compare_handlers
