// Subscripts select an element of an array, an entry of an associative array (one key for each level of
// nesting) or an item of a collection object. A put is generous: a variable that is none of these becomes an
// associative array, and entries that are missing are added.
#pragma once

#include "engine/values/record/subscript_block.h"

namespace engine {

/// False for references, which are followed first, and for the codes that no variable holds.
bool TakesSubscripts(TypeWord type);

/// What one group selects: a value inside the container, or `scratch` (which comes in nil) when it had to be
/// computed. Null when there is none.
ValueRecord* SubscriptGet(ValueRecord& container, Subscripts subscripts, ValueRecord& scratch);

/// Stores the value, which carries its assignment kind, into what one group selects.
void SubscriptPut(ValueRecord& container, Subscripts subscripts, ValueRecord& value);

/// Overwrites `result` with the selected value, which may borrow from the container.
void GetSubscripted(const ValueRecord& container, Subscripts subscripts, ValueRecord& result);

/// Stores a copy of the value: an object by reference, anything else by value.
void PutSubscripted(ValueRecord& container, Subscripts subscripts, const ValueRecord& value);

/// Makes an array's element nil or removes an associative array's entry.
void EraseSubscripted(ValueRecord& container, Subscripts subscripts);

/// Erases what a reference selects; a whole variable goes back to its initial value.
void ClearReferenced(const ValueRecord& reference);

/// The variable, element or entry that a reference selects. With `create`, missing entries are added.
ValueRecord& ResolveSubscripts(const ValueRecord& reference, bool create);

}  // namespace engine
