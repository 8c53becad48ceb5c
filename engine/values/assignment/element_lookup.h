// Finding the element or entry that one group of subscripts selects in an array or in nested associative
// arrays. Indirect subscripts are resolved before the search, which may run code: with those, the container
// has to be a record that stays where it is, such as a variable (settling.h).
#pragma once

#include "engine/values/record/subscript_block.h"
#include "engine/values/record/value_ops.h"

namespace engine {

/// Null when there is none. Any other type of container is a type mismatch.
ValueRecord* FindElement(ValueRecord& container, Subscripts subscripts);

/// The same, but an element that is not there is an error too.
ValueRecord& RequireElement(ValueRecord& container, Subscripts subscripts);

/// Makes the variable, and each entry on the way, an associative array if it is none, and adds missing
/// entries. The keys must be direct. What is displaced goes into `displaced`, because a key may borrow from
/// it, as in `s(s) = 1`.
ValueRecord& RequireEntry(ValueRecord& variable, Subscripts keys, ValueHolder& displaced);

/// Makes an array's element nil or removes an associative array's entry. False when there is none.
bool EraseElement(ValueRecord& container, Subscripts subscripts);

}  // namespace engine
