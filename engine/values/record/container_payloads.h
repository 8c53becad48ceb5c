// The payloads of array and associative-array values, as they lie inside a ValueRecord, and the accessors
// that read them. Both are plain words that may be copied to move or to borrow the container, and both are
// all zero when there is nothing behind them. Their operations are in containers/array.h and
// containers/assoc_array.h.
#pragma once

#include <cstdint>
#include <span>

#include "engine/values/record/type_descriptor.h"
#include "engine/values/record/value_record.h"

namespace engine {

struct AssocEntry;
struct AssocIndex;

struct ArrayValue {
    TypeDescriptor* shape;  ///< The array's own copy, with its bounds and its element type.
    std::uint32_t count;    ///< The product of the dimension counts.
    ValueRecord* elements;  ///< Row-major.
    std::uint32_t spare;    ///< Room for further elements, kept by an array that has been resized.
};

struct AssocArrayValue {
    AssocEntry* first;  ///< The entries, in the order in which they were added.
    AssocEntry* last;
    std::uint32_t count;
    AssocIndex* index;
};

inline ArrayValue& ArrayOf(ValueRecord& value) {
    return value.Payload<ArrayValue>();
}

inline const ArrayValue& ArrayOf(const ValueRecord& value) {
    return value.Payload<ArrayValue>();
}

inline std::span<const ArrayBound> BoundsOf(const ArrayValue& array) {
    if (!array.shape) return {};
    return array.shape->Bounds();
}

/// Null for an untyped array.
inline const TypeDescriptor* ElementTypeOf(const ArrayValue& array) {
    return array.shape ? array.shape->element : nullptr;
}

/// The elements as they are stored: those of a typed array may still be nil.
inline std::span<ValueRecord> ElementsOf(const ArrayValue& array) {
    return {array.elements, array.count};
}

inline AssocArrayValue& AssocOf(ValueRecord& value) {
    return value.Payload<AssocArrayValue>();
}

inline const AssocArrayValue& AssocOf(const ValueRecord& value) {
    return value.Payload<AssocArrayValue>();
}

/// Overwrites the value with an owned, empty associative array.
inline void InitEmptyAssocValue(ValueRecord& value) {
    value.Set(OwnedTypeWord(TypeCode::AssocArray), AssocArrayValue{});
}

}  // namespace engine
