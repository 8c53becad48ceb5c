// A debugger lists an array of any shape by counting through its elements as they are stored, and shows each
// under its subscripts.
#pragma once

#include <cstdint>

#include "engine/values/containers/array.h"

namespace engine::runtime {

/// Overwrites `subscripts` with a new array of one integer for each dimension, starting at OPTION BASE. A
/// shape without elements is an error.
void SubscriptsOfFlatIndex(ValueRecord& subscripts, const TypeDescriptor& shape, std::uint32_t index);

/// The index is below the array's count.
inline ValueRecord& ArrayElementSlot(const ArrayValue& array, std::uint32_t index) {
    return GetArrayElement(array, index);
}

}  // namespace engine::runtime
