// Assignment to whatever can stand on the left: a reference with or without subscripts, a member reference,
// an expression that gives one of these, or an object, whose default property takes the value.
//
// The source carries the kind of assignment in its second word (ValueRecord::assignKind). It may give up its
// payload to the target, so use it for one target only, and release it afterwards as usual.
#pragma once

#include "engine/values/record/value_ops.h"

namespace engine {

void AssignThrough(const ValueRecord& target, ValueRecord& value);

/// What a reference without subscripts does: LET goes through a variable that holds an object or a reference,
/// SET replaces what it holds.
inline void AssignToVariable(ValueRecord& variable, ValueRecord& value) {
    if (variable.type.Has(kObjectBit | kReferenceBit) && value.AssignmentKind() != DispatchKind::PutRef) {
        AssignThrough(variable, value);
    } else {
        StoreValue(variable, value);
    }
}

/// Converts the value to the type of a declared variable that is no array, and stores it.
void StoreIntoDeclared(ValueRecord& variable, ValueRecord& value);

}  // namespace engine
