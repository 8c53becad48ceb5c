// An array is a row-major block of values under a shape: a count and a lower bound for each dimension, and
// perhaps an element type. An array without dimensions has one element; one without a shape has none.
//
// Typing is lazy. A new element is nil, and becomes a declared variable of the element type when it is first
// fetched. Declared elements point at the descriptor inside the array's own shape. The shape holds a
// reference to the TYPE of its elements, since the array may outlive the unit that declared it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/values/memory/heap.h"
#include "engine/values/record/container_payloads.h"
#include "engine/values/record/type_descriptor.h"
#include "engine/values/record/value_ops.h"

namespace engine {

/// The element at a flat index below the count, initialised first if the array is typed.
inline ValueRecord& GetArrayElement(const ArrayValue& array, std::uint32_t index) {
    ValueRecord& element = array.elements[index];
    if (array.shape->element && !element.type.IsDeclared()) InitDeclaredValue(element, array.shape->element);
    return element;
}

/// Takes one more dimension into a flat index, which starts at 0. False when the subscript is outside.
inline bool AdvanceFlatIndex(std::uint32_t& index, ArrayBound bound, std::int32_t subscript) {
    const std::uint32_t offset =
        static_cast<std::uint32_t>(subscript) - static_cast<std::uint32_t>(bound.lower);
    if (subscript < bound.lower || offset >= static_cast<std::uint32_t>(bound.count)) return false;
    index = index * bound.count + offset;
    return true;
}

/// The element, as by GetArrayElement; null unless there is one subscript within each dimension.
inline ValueRecord* ArrayElementAt(const ArrayValue& array, std::span<const std::int32_t> subscripts) {
    if (!array.shape || subscripts.size() != array.shape->dimensionCount) return nullptr;
    const ArrayBound* bound = array.shape->Bounds().data();
    std::uint32_t index = 0;
    for (const std::int32_t subscript : subscripts) {
        if (!AdvanceFlatIndex(index, *bound++, subscript)) return nullptr;
    }
    return &GetArrayElement(array, index);
}

inline ValueRecord* ArrayElementAt(const ArrayValue& array, std::int32_t subscript) {
    return ArrayElementAt(array, std::span<const std::int32_t>{&subscript, 1});
}

/// The same for direct subscripts of any type that converts to an integer.
ValueRecord* ArrayElementAt(const ArrayValue& array, std::span<const ValueRecord> subscripts);

// Creation. These overwrite a payload that owns nothing, and leave it empty when they fail. A shape with
// more elements than memory can hold is the memory exception.

/// A new shape with these bounds and a copy of the element type, which may be null.
UniqueBlock<TypeDescriptor> MakeArrayShape(std::span<const ArrayBound> bounds, const TypeDescriptor* element);

std::uint32_t ArrayElementCount(const TypeDescriptor& shape);
/// Nothing, in place of the exception, for a negative count or too many elements.
std::optional<std::uint32_t> TryArrayElementCount(const TypeDescriptor& shape);

/// Makes the value an owned array: of nil elements under a copy of the shape, or empty for a null shape.
void InitArrayValue(ValueRecord& value, const TypeDescriptor* shape);
void InitArrayPayload(ArrayValue& array, const TypeDescriptor* shape);
void CreateArrayValue(ArrayValue& array, const TypeDescriptor& shape);

/// The two steps of CreateArrayValue. The first also sets the count, for which the second makes the block.
void CopyArrayShape(ArrayValue& array, const TypeDescriptor& shape);
void FillNilElements(ArrayValue& array);

/// A deep copy. The target may be the source, which then stops borrowing; a failure leaves it as it was.
void CopyArrayValue(ArrayValue& target, const ArrayValue& source);
/// The same without running macro code: the named objects and structures inside are only held, and
/// DuplicateHeldObjects must copy them before the copy is used. True when there were any.
bool HoldArrayCopy(ArrayValue& target, const ArrayValue& source);

/// Releases the elements and leaves the payload empty.
void FreeArrayValue(ArrayValue& array) noexcept;

// Changes to an array that owns its payload. Assigning a whole array, which converts its elements, is in
// assignment/array_assignment.h.

/// Replaces the element at a flat index by a value that owns its payload and needs no conversion. An index
/// at or past the count is an undefined subscript.
void StoreArrayElement(ArrayValue& array, std::uint32_t index, ValueRecord& value);

/// Makes the elements nil, releasing what they own.
void ClearArrayElements(std::span<ValueRecord> elements) noexcept;

/// Takes a copy of the shape and keeps the elements whose subscripts exist in both. The shape with fewer
/// dimensions stands for the first row of the other. A failure changes nothing.
void ResizeArrayValue(ArrayValue& array, const TypeDescriptor& shape);

/// Stores copies of the elements under their subscripts, nested once for each dimension.
void ArrayToAssoc(AssocArrayValue& target, const ArrayValue& source);

}  // namespace engine
