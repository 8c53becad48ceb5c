/*
 * Joins two values as text or as bytes and leaves the result in the left one. ApplyConcat resolves
 * the operands, sends a pair with a binary to ConcatenateBytes, and otherwise makes the left one a
 * string for AppendText. TryAppendInPlace takes a variable straight to AppendText, while
 * TextJoiner fills its fixed buffer first and falls back to ApplyConcat.
 */
#include "engine/values/operators/concatenation.h"

#include <algorithm>

#include "engine/values/conversion/conversions.h"
#include "engine/values/conversion/to_bytes.h"
#include "engine/values/operators/operands.h"
#include "engine/values/record/type_descriptor.h"
#include "engine/values/state/option_word.h"
#include "engine/values/text/byte_holder.h"
#include "engine/values/text/text_append.h"

namespace engine {
namespace {

/// Appends to a string value, which keeps its variable's attributes and stops borrowing.
void AppendText(ValueRecord& string, const ValueRecord& tail) {
    CStrHolder text;
    ShortText<kInt32TextCapacity> digits;
    if (tail.Is(TypeCode::String)) {
        HolderFromStringValue(tail, text);
    } else if (tail.Is(TypeCode::Int32) && digits.TryAppend(tail.int32)) {
        // The digits stay in the stack buffer, which text merely views.
        text.Attach(&digits.head, HolderMode::Transient);
    } else {
        ValueAsText(tail, text);
    }
    // An empty tail changes nothing, but a borrowed string still goes on, so that the result owns
    // its text.
    if (text.block->IsEmpty() && !string.type.BorrowsPayload()) return;

    // Added in 64 bits, since the sum of two 32-bit counts could wrap.
    const std::uint64_t count = std::uint64_t{string.string->count} + text.block->Length();
    CountedString* joined;
    if (string.type.OwnsPayload()) {
        // The tail can be the string itself, as in s = s & s. Reallocating may move that block, so
        // the test is made beforehand and the new block then serves as the tail.
        const bool isOwnText = text.block == string.string;
        joined = ReallocCountedString(const_cast<CountedString*>(string.string), count);
        AppendCountedStringInPlace(joined, isOwnText ? joined : text.block);
    } else {
        joined = AllocCountedString(count);
        JoinCountedStringTexts(joined, string.string, text.block);
    }
    string.Set(string.type.Without(kStaticBit).With(kOwnedBit), joined);
}

void ConcatenateBytes(ValueRecord& left, const ValueRecord& right) {
    const bool asAnsi = IsOptionSet(kOptionAnsiBinary);
    CByteHolder head, tail;
    ViewValueBytes(left, head, asAnsi);
    ViewValueBytes(right, tail, asAnsi);
    // With nothing to add, a binary that borrows must still come to own its bytes.
    if (tail.length == 0 && left.Is(TypeCode::Binary)) return MakeValueOwned(left);

    // Kept from before Resize, because the tail is copied to the offset where the old bytes end.
    const std::uint32_t headLength = head.length;
    std::ranges::copy(tail.View(), head.Resize(std::uint64_t{headLength} + tail.length) + headLength);
    // Either view may point into the bytes of left, so it is cleared only after the join.
    ClearValue(left);
    MoveByteHolderToValue(left, head);
}

bool HasFixedLength(const ValueRecord& variable) {
    return variable.type.IsDeclared() && variable.descriptor->fixedLength != 0;
}

}  // namespace

void ApplyConcat(ValueRecord& left, ValueRecord& right) {
    ResolveOperands(left, right);
    if (left.Is(TypeCode::Binary) || right.Is(TypeCode::Binary)) return ConcatenateBytes(left, right);
    if (!left.Is(TypeCode::String)) ConvertValueToStringInPlace(left);
    AppendText(left, right);
}

bool TryAppendInPlace(ValueRecord& variable, const ValueRecord& tail) {
    if (!variable.Is(TypeCode::String) || HasFixedLength(variable)) return false;
    if (tail.type.IsIndirect() || tail.Is(TypeCode::Binary)) return false;
    AppendText(variable, tail);
    return true;
}

void TextJoiner::Append(ValueRecord& operand) {
    // While the result still borrows the buffer, a successful TryAppend lengthens it with no
    // further step. Once ApplyConcat or the caller has replaced the result, the buffer is left
    // alone.
    if (result_.Is(TypeCode::String) && result_.string == &short_.head) {
        if (operand.Is(TypeCode::String) && short_.TryAppend(operand.string->View())) return;
        if (operand.Is(TypeCode::Int32) && short_.TryAppend(operand.int32)) return;
    }
    ApplyConcat(result_, operand);
}

}  // namespace engine
