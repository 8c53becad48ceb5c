/*
 * Compares operands that are const to the caller, by resolving the indirect ones in copies and
 * dispatching on those.
 */
#include "engine/values/operators/comparison.h"

#include "engine/values/record/value_ops.h"

namespace engine {

std::int32_t CompareResolvedCopies(const ValueRecord& left, const ValueRecord& right) {
    ValueHolder copy = ResolvedCopy(left, kIndirectMask);
    // Resolving the right operand can run macro code that changes what the left copy still borrows
    // from, so the copy is held first.
    if (right.type.IsIndirect()) HoldValue(copy);
    return CompareResolvedRightCopy(copy, right);
}

std::int32_t CompareResolvedLeftCopy(const ValueRecord& left, ValueRecord& right) {
    ValueHolder copy = ResolvedCopy(left, kIndirectMask);
    return DispatchCompare(copy, right);
}

std::int32_t CompareResolvedRightCopy(ValueRecord& left, const ValueRecord& right) {
    ValueHolder copy = ResolvedCopy(right, kIndirectMask);
    return DispatchCompare(left, copy);
}

}  // namespace engine
