// Assignment of a whole array to an array variable that owns its payload: from an array of the same bounds,
// or from associative arrays keyed by subscript. Each element is converted to the target's element type on
// its way in, and converting may run a macro that changes the target, so every index is checked again.
//
// The source may be the target or a part of it. When an assignment fails, the elements that it has assigned
// stay assigned.
#pragma once

#include "engine/values/record/container_payloads.h"

namespace engine {

/// Assigns each element, converted to the target's element type. The bounds must be the same.
void AssignArrayEqualShape(ArrayValue& target, const ArrayValue& source);

/// Fills the array from entries keyed by subscript, nested once for each dimension. The rest become nil.
void AssignArrayFromAssoc(ArrayValue& target, const AssocArrayValue& source);

}  // namespace engine
