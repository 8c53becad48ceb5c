/*
 * Replaces an operand by its negated truth or by the result of a 32-bit bitwise operation. The
 * operands are converted before the old payload is released, so a conversion that raises leaves
 * the left one as it was.
 */
#include "engine/values/operators/logical.h"

#include <functional>

#include "engine/values/conversion/conversions.h"
#include "engine/values/record/value_ops.h"

namespace engine {
namespace {

void ReplaceWithInt32(ValueRecord& value, std::int32_t number) {
    ReleaseValueIfOwned(value);
    value.SetInt32(number);
}

template <class Operation>
void ApplyBitwise(Operation operation, ValueRecord& left, const ValueRecord& right) {
    const std::int32_t first = ValueAsInt32(left);
    // Both conversions finish before the replacement starts, so the right operand may borrow from
    // the left.
    ReplaceWithInt32(left, operation(first, ValueAsInt32(right)));
}

}  // namespace

void ApplyNot(ValueRecord& value) {
    const bool truth = ValueIsTrue(value);
    ReleaseValueIfOwned(value);
    value.SetBoolean(!truth);
}

void ApplyNotB(ValueRecord& value) {
    // Flips all 32 bits: 0 becomes -1, and 5 becomes -6.
    ReplaceWithInt32(value, ~ValueAsInt32(value));
}

void ApplyAndB(ValueRecord& left, ValueRecord& right) {
    ApplyBitwise(std::bit_and{}, left, right);
}

void ApplyOrB(ValueRecord& left, ValueRecord& right) {
    ApplyBitwise(std::bit_or{}, left, right);
}

void ApplyXorB(ValueRecord& left, ValueRecord& right) {
    ApplyBitwise(std::bit_xor{}, left, right);
}

}  // namespace engine
