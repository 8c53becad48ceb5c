// The & operator. It joins bytes when either operand is a binary, and else the operands' texts. A string
// that the left operand owns is extended where it lies and grows geometrically, so a chain of & costs time
// in proportion to its result.
#pragma once

#include "engine/values/record/value_ops.h"
#include "engine/values/text/short_text.h"

namespace engine {

/// Resolves both operands in place and leaves the result, which borrows nothing, in the left one.
void ApplyConcat(ValueRecord& left, ValueRecord& right);

/// `variable = variable & tail` without copying the variable's text, which makes a loop of appends linear.
/// The tail may borrow that text. False, with nothing done, unless the variable holds a string of no fixed
/// length and the tail is neither indirect nor a binary. A failure leaves the variable as it was.
bool TryAppendInPlace(ValueRecord& variable, const ValueRecord& tail);

/// Joins values as a chain of & does. While they are strings and integers and the text is short, that takes
/// no heap: the result then borrows from the joiner.
class TextJoiner {
public:
    TextJoiner() { result_.SetBorrowedString(&short_.head); }
    TextJoiner(const TextJoiner&) = delete;
    TextJoiner& operator=(const TextJoiner&) = delete;

    void Append(ValueRecord& operand);
    /// At first the empty text. The caller may replace it.
    ValueHolder& Result() { return result_; }

private:
    ShortText<128> short_;
    ValueHolder result_;
};

}  // namespace engine
