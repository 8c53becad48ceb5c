// The room that a structure takes when it is handed to external code: its fields in order, each at its
// alignment, and an area outside it for what its pointers lead to. That depends on the values, since texts
// differ in length.
#pragma once

#include <cstdint>

namespace engine::runtime {

class CStructureObject;

struct StructureLayout {
    std::uint32_t alignment = 1;
    std::uint32_t size = 0;
    std::uint32_t outOfLineAlignment = 1;
    std::uint32_t outOfLineSize = 0;
    std::uint32_t outOfLineStrings = 0;  ///< The strings of no fixed length that are passed by reference.

    bool operator==(const StructureLayout&) const = default;
};

/// A field of a type that cannot be passed is a type mismatch, and a size beyond 32 bits an overflow.
StructureLayout LayOutStructure(CStructureObject& structure);

}  // namespace engine::runtime
