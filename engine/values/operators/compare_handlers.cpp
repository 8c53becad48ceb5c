/*
 * Orders two operands whose pair of types has already been looked up in the compare table. Some
 * handlers read both sides as one common type and compare at once; others convert copies or
 * resolve the operands and go back through DispatchCompare, which picks a handler again for the
 * new types. The handlers for mixed types call RefuseIfStrict first and then follow the same path
 * as their plain counterparts.
 */
#include "engine/values/operators/compare_handlers.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/values/calendar/calendar_counts.h"
#include "engine/values/conversion/calendar_conversions.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/conversion/number_values.h"
#include "engine/values/operators/calendar_operators.h"
#include "engine/values/operators/comparison.h"
#include "engine/values/operators/operands.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/state/option_word.h"
#include "engine/values/text/string_layout.h"
#include "syslayer/text/text_compare.h"

namespace engine::compare_handlers {
namespace {

// Called before any conversion, so under strict comparison a mixed pair raises without a string
// having been parsed.
void RefuseIfStrict() {
    if (IsOptionSet(kOptionStrictCompare)) RaiseRuntimeError(EngineError::TypeMismatch);
}

/// Against nil, a boolean too is only 0 or 1.
int TruthAgainst(const ValueRecord& value, const ValueRecord& other) {
    // Two booleans compare by their bytes, so 2 comes after 1. Against nil both of those count as
    // 1.
    return value.Is(TypeCode::Boolean) && !other.IsNil() ? value.int8 : ValueIsNonEmpty(value);
}

/// Converts copies of both operands in place and compares those.
std::int32_t CompareConvertedCopies(void (*convert)(ValueRecord&), const ValueRecord& left,
                                    const ValueRecord& right) {
    ValueHolder a, b;
    CopyValue(a, left);
    CopyValue(b, right);
    convert(a);
    convert(b);
    // The conversion must produce types that a different rule serves; a pair that it left
    // unchanged would be dispatched back here without end.
    return DispatchCompare(a, b);
}

// A pair orders by its first member, so the time word only breaks ties between equal date words.
std::pair<std::uint32_t, std::uint32_t> ChronologicalKey(const ValueRecord& value) {
    const DateTimeValue moment = ValueToDateTime(value);
    return {moment.date.Word(), moment.time.Word()};
}

}  // namespace

std::int32_t AsTruths(ValueRecord& left, ValueRecord& right) {
    return OrderOf(TruthAgainst(left, right), TruthAgainst(right, left));
}

std::int32_t AsMixedTruths(ValueRecord& left, ValueRecord& right) {
    RefuseIfStrict();
    return AsTruths(left, right);
}

std::int32_t AsIntegers(ValueRecord& left, ValueRecord& right) {
    // OrderOf compares instead of subtracting, so operands at opposite ends of the 32-bit range
    // cannot overflow.
    return OrderOf(ValueAsInt32(left), ValueAsInt32(right));
}

std::int32_t AsReals(ValueRecord& left, ValueRecord& right) {
    // The tolerance makes equality non-transitive. For reals that differ only in their low bits, 0
    // equals 40 and 40 equals 80, but 0 and 80 are 64 or more apart and differ.
    return CompareRealsApprox(ValueAsReal8(left), ValueAsReal8(right));
}

std::int32_t AsCurrency(ValueRecord& left, ValueRecord& right) {
    return OrderOf(ValueAsCurrency(left), ValueAsCurrency(right));
}

std::int32_t AsDecimals(ValueRecord& left, ValueRecord& right) {
    DecimalValue a, b;
    ValueAsDecimal(left, a);
    ValueAsDecimal(right, b);
    return CompareDecimals(a, b);
}

std::int32_t AsNumbers(ValueRecord& left, ValueRecord& right) {
    return CompareConvertedCopies(ConvertValueToNumberInPlace, left, right);
}

std::int32_t AsMixedNumbers(ValueRecord& left, ValueRecord& right) {
    RefuseIfStrict();
    return AsNumbers(left, right);
}

std::int32_t AsMoments(ValueRecord& left, ValueRecord& right) {
    return OrderOf(ChronologicalKey(left), ChronologicalKey(right));
}

std::int32_t AsParsedMoments(ValueRecord& left, ValueRecord& right) {
    RefuseIfStrict();
    // Once the string is a date, time or datetime, the second dispatch reaches AsMoments.
    return CompareConvertedCopies(CoerceDateOperand, left, right);
}

std::int32_t AsIntervals(ValueRecord& left, ValueRecord& right) {
    return OrderOf(IntervalToHundredths(ValueToInterval(left)), IntervalToHundredths(ValueToInterval(right)));
}

std::int32_t AsParsedIntervals(ValueRecord& left, ValueRecord& right) {
    RefuseIfStrict();
    // ValueToInterval accepts the string as well, so no converted copies are needed.
    return AsIntervals(left, right);
}

std::int32_t AsStrings(ValueRecord& left, ValueRecord& right) {
    const CountedString& a = *left.string;
    const CountedString& b = *right.string;
    if (const std::uint32_t mode = GetComparisonMode(); mode != kOptionCompareBinary) {
        // Only the sign of the result is kept.
        return OrderOf(syslayer::CompareTextByMode(a.Units(), b.Units(), mode), 0);
    }
    const int difference = syslayer::CompareWideChars(a.Units(), b.Units(), std::min(a.count, b.count));
    // Equal up to the shorter length, the shorter string comes first: "ab" against "abc" shows no
    // difference in two units, and the counts 2 and 3 give -1.
    return difference != 0 ? OrderOf(difference, 0) : OrderOf(a.count, b.count);
}

std::int32_t AsBinaries(ValueRecord& left, ValueRecord& right) {
    const BinaryPayload a = left.binary;
    const BinaryPayload b = right.binary;
    // Content matters only between equal lengths, so four bytes precede five whatever they hold.
    // Two empty binaries are equal here, which keeps their pointers away from memcmp.
    if (a.length != b.length || a.length == 0) return OrderOf(a.length, b.length);
    return OrderOf(std::memcmp(a.bytes, b.bytes, a.length), 0);
}

std::int32_t Resolving(ValueRecord& left, ValueRecord& right) {
    ResolveOperands(left, right);
    return DispatchCompare(left, right);
}

// The return type only makes it fit the table; the raise does not come back.
std::int32_t Mismatch(ValueRecord&, ValueRecord&) {
    RaiseRuntimeError(EngineError::TypeMismatch);
}

}  // namespace engine::compare_handlers
