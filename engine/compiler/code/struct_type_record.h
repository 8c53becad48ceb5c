// A TYPE as the run time knows it: one heap block with the type's name and, for each field, its name and its
// descriptor. A record is counted, because structure values may outlive the unit that declared their type. It
// holds a reference to the type of each field that is a structure, or an array of them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "classlib/com_ptr.h"
#include "engine/values/record/type_descriptor.h"
#include "engine/values/text/string_layout.h"

namespace engine {

/// In the record, the rest of an array's descriptor and then the name follow it.
struct StructField {
    std::uint32_t hash;  ///< Of the folded name.
    const CountedString* name;
    TypeDescriptor type;  ///< Variant when the field is untyped.
};
static_assert(sizeof(StructField) == 16);

/// Followed by a pointer to each field, room for the sorted index, the fields, and the name.
struct StructTypeRecord {
    std::uint32_t references;
    std::uint8_t reserved;
    std::uint8_t fieldCount;
    std::uint16_t size;
    const CountedString* name;
    std::uint32_t* sortedIndex;  ///< Null until SortedIndexRoom has been filled by a lookup by name.

    std::span<const StructField* const> Fields() const {
        return {reinterpret_cast<const StructField* const*>(this + 1), fieldCount};
    }
    /// One word for each field, for the field numbers in name order.
    std::span<std::uint32_t> SortedIndexRoom() {
        return {reinterpret_cast<std::uint32_t*>(this + 1) + fieldCount, fieldCount};
    }

    void AddRef() noexcept { ++references; }
    void Release() noexcept;
};
static_assert(sizeof(StructTypeRecord) == 16);

using StructTypePtr = classlib::ComPtr<StructTypeRecord>;

/// The types that a unit uses. A type comes after those of its fields.
using StructTypeTable = std::vector<StructTypePtr>;

struct FieldDefinition {
    const CountedString* name;
    const TypeDescriptor* type;  ///< Null when untyped.
};

/// Copies everything it is given. A type with more fields or bytes than a record can count is too complex.
StructTypePtr MakeStructTypeRecord(const CountedString& name, std::span<const FieldDefinition> fields);

/// Types are told apart by their folded names alone, so that one TYPE is the same in every unit that has it.
bool HaveSameName(const StructTypeRecord& first, const StructTypeRecord& second);

/// The descriptor of a structure: the record, and its index in the type table of its unit.
inline TypeDescriptor StructureDescriptor(StructTypeRecord& record, std::uint16_t tableIndex) {
    TypeDescriptor descriptor(TypeCode::Structure);
    descriptor.second = tableIndex;
    descriptor.structure = &record;
    return descriptor;
}

}  // namespace engine
