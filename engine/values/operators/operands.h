// Bringing the two operands of an operator to the point where they are plain values.
#pragma once

#include "engine/values/record/value_ops.h"

namespace engine {

/// Resolves in place, left first, whichever operand has a bit of its mask. Resolving the right one can run
/// macro code that changes the variable from which the left one borrows, so that takes a copy beforehand.
inline void ResolveOperands(ValueRecord& left, ValueRecord& right, TypeMask leftMask = kIndirectMask,
                            TypeMask rightMask = kIndirectMask) {
    ResolveValueIfFlagged(left, leftMask);
    if (!right.type.Has(rightMask)) return;
    if (!left.type.Has(kNamedObjectBit)) MakeValueOwned(left);  // Its copy would be another object.
    ResolveValue(right, rightMask);
}

}  // namespace engine
