// ITEM on the engine's own data: the slots of a call select an element of an array or, one key for each level
// of nesting, an entry of an associative array. Structure fields and the array objects are read and written
// this way.
#pragma once

#include <cstdint>

#include "engine/values/errors/error_record.h"
#include "engine/values/objects/engine_object.h"
#include "engine/values/record/container_payloads.h"
#include "engine/values/stack/arg_frame.h"

namespace engine::runtime {

/// Consecutive slots of an argument frame.
struct SlotRange {
    const CArgFrame& frame;
    std::uint32_t first = 0;
    std::uint32_t count = frame.count;

    ValueRecord& operator[](std::uint32_t index) const { return frame[first + index]; }
    ValueRecord& Last() const { return (*this)[count - 1]; }
    SlotRange WithoutFirst() const { return {frame, first + 1, count - 1}; }
    SlotRange WithoutLast() const { return {frame, first, count - 1}; }
};

// Resolving a key or a value can run code that changes the container. So both are settled in their slots
// before the container is looked at, and the functions that take keys release what they replace last.
void SettleKeys(SlotRange keys);
void SettleValue(ValueRecord& value);

/// The element, given one subscript for each dimension.
ValueRecord& GetArrayItem(const ArrayValue& array, SlotRange subscripts);

// These take at least one key.
ValueRecord& GetNestedAssocItem(const AssocArrayValue& array, SlotRange keys);
/// Adds the entries that are missing, and makes an associative array of the variable and of any other value
/// on the way.
void SetNestedAssocItem(ValueRecord& variable, SlotRange keys, ValueRecord& value);
void RemoveNestedAssocItem(AssocArrayValue& array, SlotRange keys);

/// The default ITEM of any value. Without keys it reads or replaces the value itself. With keys an object is
/// asked for its own ITEM, and a put makes an associative array of an undeclared value that is no container.
/// The result of a get may borrow from the value.
void InvokeValueItem(ValueRecord& value, DispatchKind kind, CArgFrame& arguments, ValueRecord& result);

// The ITEM member of an object, called with some of the slots of a frame.
void GetObjectItem(IEngineObject& object, SlotRange arguments, ValueRecord& result);
void PutObjectItem(IEngineObject& object, DispatchKind kind, SlotRange arguments);

/// A parameter of a call whose arguments come either one in each slot or all in one associative array, keyed
/// by the names in the frame's member information. Nil when it was not passed.
const ValueRecord& GetCallParameter(const CArgFrame& arguments, std::uint32_t index);

}  // namespace engine::runtime
