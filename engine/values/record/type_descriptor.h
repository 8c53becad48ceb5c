// The declared type of a variable, element, field or parameter. A descriptor is 8 bytes; that of an array is
// followed by the bounds of its dimensions and, in a copy, by the descriptor of its elements. Declared
// variables only point at their descriptor, which belongs to the compiled unit or to the array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/values/record/type_word.h"

namespace engine {

struct StructTypeRecord;

struct ArrayBound {
    std::int32_t count;
    std::int32_t lower;

    friend constexpr bool operator==(ArrayBound, ArrayBound) = default;
};

/// Both 0: no precision applies.
struct DecimalFormat {
    std::uint8_t precision;
    std::int8_t scale;
};

struct TypeDescriptor {
    /// In `flags`: a structure field that is passed to external code by reference.
    static constexpr std::uint8_t kByReference = 1;

    TypeCode code = TypeCode::Variant;
    std::uint8_t flags = 0;
    union {
        std::uint16_t second = 0;      ///< Strings and binaries: the form in which external code sees them.
        std::uint16_t dimensionCount;  ///< Arrays.
        DecimalFormat decimal;
        std::uint16_t elementCode;  ///< Associative arrays: the type code of the entries, 0 for any.
    };
    union {
        std::uint32_t fixedLength = 0;  ///< Strings and binaries: 0 for none.
        const TypeDescriptor* element;  ///< Arrays: null for untyped elements.
        StructTypeRecord* structure;    ///< Structures and associative arrays of them.
    };

    constexpr TypeDescriptor() = default;
    constexpr explicit TypeDescriptor(TypeCode typeCode) : code(typeCode) {}

    /// The bounds that follow an array's descriptor, first dimension first.
    std::span<ArrayBound> Bounds() { return {reinterpret_cast<ArrayBound*>(this + 1), dimensionCount}; }
    std::span<const ArrayBound> Bounds() const {
        return {reinterpret_cast<const ArrayBound*>(this + 1), dimensionCount};
    }
};

static_assert(sizeof(TypeDescriptor) == 8 && sizeof(ArrayBound) == 8);

constexpr std::size_t ArrayDescriptorSize(std::size_t dimensionCount, bool hasElement) {
    return sizeof(TypeDescriptor) + dimensionCount * sizeof(ArrayBound) +
           (hasElement ? sizeof(TypeDescriptor) : 0);
}

/// The bytes that a copy of the descriptor takes; 0 for null.
constexpr std::size_t TypeDescriptorSize(const TypeDescriptor* descriptor) {
    if (!descriptor) return 0;
    if (descriptor->code != TypeCode::Array) return sizeof(TypeDescriptor);
    return ArrayDescriptorSize(descriptor->dimensionCount, descriptor->element != nullptr);
}

/// Copies any descriptor into TypeDescriptorSize bytes of storage.
TypeDescriptor* CopyTypeDescriptor(void* storage, const TypeDescriptor& source);
/// Copies the head and the bounds, and behind them the element descriptor, at which the copy then points.
TypeDescriptor* CopyArrayTypeDescriptor(void* storage, const TypeDescriptor& source);

enum class DescriptorMatch {
    Different = -1,
    Same = 0,
    SecondIsUntyped = 1,  ///< Containers that agree, but the second takes elements of any type.
    ElementsDiffer = 2,   ///< Containers that agree, but the second asks for another element type.
};

/// What the value model has to do with a structure type. The compiler, which makes them, installs these.
struct StructureTypeServices {
    /// 0 when both have the same name.
    int (*compareStructures)(const TypeDescriptor& first, const TypeDescriptor& second) = nullptr;
    void (*addRefStructureType)(StructTypeRecord& type) noexcept = nullptr;
    void (*releaseStructureType)(StructTypeRecord& type) noexcept = nullptr;
};

extern constinit StructureTypeServices structureTypeServices;

DescriptorMatch CompareTypeDescriptors(const TypeDescriptor& first, const TypeDescriptor& second);

}  // namespace engine
