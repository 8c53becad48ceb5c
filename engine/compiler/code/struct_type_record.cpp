/*
 * Builds the run-time record of a structure type in a single heap block, and frees it when its
 * last reference goes. RecordSize adds up the space first; MakeStructTypeRecord then fills the
 * block from front to back through a moving free pointer, so the two must agree on every piece and
 * its rounding. Each field that needs another structure type holds one reference to it, which
 * Release gives back. A static initialiser also hands comparison and counting of these records to
 * the value model.
 */
#include "engine/compiler/code/struct_type_record.h"

#include <cstring>
#include <limits>

#include "engine/values/errors/raise.h"
#include "engine/values/memory/arena.h"
#include "engine/values/memory/heap.h"
#include "engine/values/text/name_hash.h"

namespace engine {
namespace {

constexpr TypeDescriptor kUntyped(TypeCode::Variant);
// This is also the offset at which AppendField writes the descriptor, so type has to remain the
// last member of StructField.
constexpr std::size_t kFieldHeadSize = sizeof(StructField) - sizeof(TypeDescriptor);
/// The pointer to a field and its word of the sorted index.
constexpr std::size_t kFieldTableEntrySize = sizeof(StructField*) + sizeof(std::uint32_t);

const TypeDescriptor& TypeOf(const FieldDefinition& field) {
    return field.type ? *field.type : kUntyped;
}

std::uint16_t RecordSize(const CountedString& name, std::span<const FieldDefinition> fields) {
    // Summed in 64 bits so that the checks below see the true total before it is narrowed. 255
    // fields pass and 256 raise an error; MakeStructTypeRecord relies on this when it casts the
    // field count to a byte.
    std::uint64_t size = sizeof(StructTypeRecord) + RoundUpToWord(name.ByteSize());
    for (const FieldDefinition& field : fields) {
        size += kFieldTableEntrySize + kFieldHeadSize + TypeDescriptorSize(&TypeOf(field)) +
                RoundUpToWord(field.name->ByteSize());
    }
    if (fields.size() > std::numeric_limits<std::uint8_t>::max() ||
        size > std::numeric_limits<std::uint16_t>::max()) {
        RaiseRuntimeError(EngineError::TooComplex);
    }
    return static_cast<std::uint16_t>(size);
}

/// The structure type that a field needs, or null.
StructTypeRecord* NestedType(const StructField& field) {
    // For an array the element type decides; an array without one needs no structure type.
    const TypeDescriptor* type = field.type.code == TypeCode::Array ? field.type.element : &field.type;
    const bool isStructure =
        type && (type->code == TypeCode::Structure || type->code == TypeCode::StructureAssocArray);
    return isStructure ? type->structure : nullptr;
}

/// Copies a text to `free` and moves that on.
const CountedString* AppendText(std::byte*& free, const CountedString& text) {
    const void* copy = std::memcpy(free, &text, text.ByteSize());
    free += RoundUpToWord(text.ByteSize());
    return static_cast<const CountedString*>(copy);
}

const StructField* AppendField(std::byte*& free, const FieldDefinition& definition) {
    auto* field = new (free) StructField{};
    // The name is hashed as given, so the definition must already carry it folded.
    field->hash = HashFoldedName(definition.name->Units(), definition.name->Length());
    // An array's descriptor may run on past the end of StructField, so the name goes behind the
    // size of the copied descriptor, not behind the struct.
    CopyTypeDescriptor(free + kFieldHeadSize, TypeOf(definition));
    free += kFieldHeadSize + TypeDescriptorSize(&field->type);
    field->name = AppendText(free, *definition.name);
    return field;
}

int CompareStructureDescriptors(const TypeDescriptor& first, const TypeDescriptor& second) {
    // Only equal or different: -1 comes back whichever way round the two are given, so it cannot
    // serve for sorting.
    return HaveSameName(*first.structure, *second.structure) ? 0 : -1;
}

/// The value model compares descriptors and keeps them in arrays, but cannot look into a record.
[[maybe_unused]] const bool servicesInstalled = [] {
    StructureTypeServices& services = structureTypeServices;
    services.compareStructures = CompareStructureDescriptors;
    services.addRefStructureType = [](StructTypeRecord& type) noexcept { type.AddRef(); };
    services.releaseStructureType = [](StructTypeRecord& type) noexcept { type.Release(); };
    return true;
}();

}  // namespace

bool HaveSameName(const StructTypeRecord& first, const StructTypeRecord& second) {
    return &first == &second || CompareCountedStrings(first.name, second.name, FoldSides::Both) == 0;
}

StructTypePtr MakeStructTypeRecord(const CountedString& name, std::span<const FieldDefinition> fields) {
    const std::uint16_t size = RecordSize(name, fields);
    UniqueBlock<std::byte> block(AllocItems<std::byte>(size));
    auto* record = new (block.get())
        StructTypeRecord{1, 0, static_cast<std::uint8_t>(fields.size()), size, nullptr, nullptr};

    auto* fieldTable = reinterpret_cast<const StructField**>(record + 1);
    // With three fields the pointers take bytes 16 to 27, the sorted index 28 to 39, and the first
    // field starts at 40.
    std::byte* free = block.get() + sizeof(StructTypeRecord) + fields.size() * kFieldTableEntrySize;
    for (const FieldDefinition& field : fields) *fieldTable++ = AppendField(free, field);
    record->name = AppendText(free, name);

    // References are taken once all copying is done, so an earlier exception leaves just the block
    // to free. A type used by two fields is counted twice, matching the loop in Release.
    for (const StructField* field : record->Fields()) {
        if (StructTypeRecord* nested = NestedType(*field)) nested->AddRef();
    }
    block.release();
    return StructTypePtr::Adopt(record);
}

void StructTypeRecord::Release() noexcept {
    if (--references != 0) return;

    // Types nest as deeply as the source is long. Instead of recursing, the records that are due form a list,
    // through the index pointer that they no longer need.
    sortedIndex = nullptr;
    for (StructTypeRecord* dying = this; dying;) {
        auto* next = reinterpret_cast<StructTypeRecord*>(dying->sortedIndex);
        for (const StructField* field : dying->Fields()) {
            StructTypeRecord* nested = NestedType(*field);
            if (nested && --nested->references == 0) {
                // Puts nested at the head of the list. If A holds the last references to B and C,
                // B links to null and C to B, so after A the records C and B are freed in turn.
                nested->sortedIndex = reinterpret_cast<std::uint32_t*>(std::exchange(next, nested));
            }
        }
        FreeBytes(std::exchange(dying, next));
    }
}

}  // namespace engine
