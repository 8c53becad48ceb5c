// Bringing the two operands of an operator to the point where they are plain values.
#pragma once

#include "engine/values/record/value_ops.h"

namespace engine {

/// Resolves in place, left first, whichever operand has a bit of its mask. Resolving the right one can run
/// macro code that changes the variable from which the left one borrows, so that is held beforehand.
inline void ResolveOperands(ValueRecord& left, ValueRecord& right, TypeMask leftMask = kIndirectMask,
                            TypeMask rightMask = kIndirectMask) {
    ResolveValueIfFlagged(left, leftMask);
    if (!right.type.Has(rightMask)) return;
    HoldValue(left);
    ResolveValue(right, rightMask);
}

}  // namespace engine
