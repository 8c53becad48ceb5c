// What the loops keep while they run, as far as others can ask for it.
#pragma once

#include <cstdint>

#include "engine/values/containers/assoc_array.h"
#include "engine/values/conversion/object_conversions.h"
#include "engine/values/record/value_ops.h"

namespace engine::runtime {

/// One FOREACH statement that is running. It walks a copy of an array, so its body may change the original.
struct ForEachRecord {
    ForEachRecord* previous;
    ValueHolder source{};
    std::uint32_t position = 0;   ///< From 0 in an array, from 1 in a collection object.
    AssocEntry* entry = nullptr;  ///< In an associative array.
};

/// Overwrites `out` with the subscript or key of the element that the innermost FOREACH of the running
/// procedure is at, or with its number in a collection object. A text key is only borrowed.
void ForeachIndex(ValueRecord& out);

/// The collection of collections from which SCAN takes one that it is not given; null until a macro sets it.
extern constinit ObjectPtr scanObjects;

}  // namespace engine::runtime
