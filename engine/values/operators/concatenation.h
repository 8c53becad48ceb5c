// The & operator. It joins bytes when either operand is a binary, and else the operands' texts. A string
// that the left operand owns is extended where it lies and grows geometrically, so a chain of & costs time
// in proportion to its result.
#pragma once

#include "engine/values/record/value_record.h"

namespace engine {

/// Resolves both operands in place and leaves the result, which borrows nothing, in the left one.
void ApplyConcat(ValueRecord& left, ValueRecord& right);

/// `variable = variable & tail` without copying the variable's text, which makes a loop of appends linear.
/// The tail may borrow that text. False, with nothing done, unless the variable holds a string of no fixed
/// length and the tail is neither indirect nor a binary. A failure leaves the variable as it was.
bool TryAppendInPlace(ValueRecord& variable, const ValueRecord& tail);

}  // namespace engine
