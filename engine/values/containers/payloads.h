// The payloads of array and associative-array values, as they lie inside a ValueRecord. Both are plain
// words that may be copied to move or to borrow the container, and both are all zero when there is
// nothing behind them. Their operations are in array.h and assoc_array.h.
#pragma once

#include <cstdint>

namespace engine {

struct AssocEntry;
struct AssocIndex;
struct TypeDescriptor;
struct ValueRecord;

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

}  // namespace engine
