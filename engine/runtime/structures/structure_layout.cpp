#include "engine/runtime/structures/structure_layout.h"

#include <algorithm>

#include "engine/runtime/structures/structure_object.h"
#include "engine/values/containers/array.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/stack_limit.h"

namespace engine::runtime {
namespace {

constexpr StructureLayout kWord{4, 4};  ///< Also a pointer.
constexpr std::uint32_t kExternalDecimalSize = 22;
/// In the second word of a string's descriptor.
constexpr std::uint16_t kSingleByteForm = 0;

std::uint32_t Checked(std::uint64_t size) {
    if (size > UINT32_MAX) RaiseRuntimeError(EngineError::Overflow);
    return static_cast<std::uint32_t>(size);
}

std::uint64_t RoundUp(std::uint64_t size, std::uint32_t alignment) {
    return (size + alignment - 1) / alignment * alignment;
}

void Place(std::uint32_t& areaAlignment, std::uint32_t& areaSize, std::uint32_t alignment,
           std::uint32_t size) {
    areaAlignment = std::max(areaAlignment, alignment);
    areaSize = Checked(RoundUp(areaSize, alignment) + size);
}

void AppendOutOfLinePart(StructureLayout& whole, const StructureLayout& part) {
    Place(whole.outOfLineAlignment, whole.outOfLineSize, part.outOfLineAlignment, part.outOfLineSize);
    whole.outOfLineStrings += part.outOfLineStrings;
}

void Append(StructureLayout& whole, const StructureLayout& part) {
    Place(whole.alignment, whole.size, part.alignment, part.size);
    AppendOutOfLinePart(whole, part);
}

StructureLayout LayOutValue(ValueRecord& value, const TypeDescriptor& type);

StructureLayout LayOutString(const ValueRecord& value, const TypeDescriptor& type) {
    const std::uint32_t unit = type.second == kSingleByteForm ? sizeof(char) : sizeof(wchar_t);
    if (type.fixedLength != 0) return {unit, Checked(std::uint64_t{type.fixedLength} * unit)};
    StructureLayout pointer = kWord;
    if (type.second == kSingleByteForm) pointer.outOfLineSize = value.string->count;
    return pointer;
}

StructureLayout LayOutArray(const ArrayValue& array) {
    static constexpr TypeDescriptor kUntyped;
    const TypeDescriptor* element = ElementTypeOf(array);
    StructureLayout layout;
    for (std::uint32_t index = 0; index < array.count; ++index) {
        Append(layout, LayOutValue(GetArrayElement(array, index), element ? *element : kUntyped));
    }
    layout.size = Checked(RoundUp(layout.size, layout.alignment));
    return layout;
}

StructureLayout LayOutValue(ValueRecord& value, const TypeDescriptor& type) {
    switch (type.code) {
        using enum TypeCode;
        case Int8: return {1, 1};
        case Int16: return {2, 2};
        case Real8:
        case Currency: return {4, 8};
        case Decimal: return {1, kExternalDecimalSize};
        case Date:
        case Time: return {1, 4};
        case DateTime:
        case Interval: return {1, 8};
        case String: return LayOutString(value, type);
        case Binary: return type.fixedLength != 0 ? StructureLayout{1, type.fixedLength} : kWord;
        case Array: return LayOutArray(ArrayOf(value));
        case Structure: return LayOutStructure(static_cast<CStructureObject&>(*value.object));
        case Void:
        case Nil:
        case Expression:
        case Reference:
        case MemberReference: RaiseRuntimeError(EngineError::TypeMismatch);
        default:
            if (type.code > Variant) RaiseRuntimeError(EngineError::TypeMismatch);
            return kWord;
    }
}

/// Whether a field that is passed by reference has its data copied to the outside area.
bool LiesOutOfLine(const TypeDescriptor& type) {
    using enum TypeCode;
    if (type.code == String || type.code == Binary) return type.fixedLength != 0;
    return type.code == Decimal || type.code == Array || type.code == Structure;
}

StructureLayout LayOutReference(ValueRecord& value, const TypeDescriptor& type) {
    StructureLayout pointer = kWord;
    if (LiesOutOfLine(type)) {
        const StructureLayout data = LayOutValue(value, type);
        Place(pointer.outOfLineAlignment, pointer.outOfLineSize, data.alignment, data.size);
        AppendOutOfLinePart(pointer, data);
    } else if (type.code == TypeCode::String) {
        pointer.outOfLineStrings = 1;
    }
    return pointer;
}

}  // namespace

StructureLayout LayOutStructure(CStructureObject& structure) {
    CheckStackLimit();
    StructureLayout layout;
    std::uint32_t position = 0;
    for (const StructField* field : structure.GetDefinition()->Fields()) {
        const auto layOut = field->type.flags & TypeDescriptor::kByReference ? LayOutReference : LayOutValue;
        Append(layout, layOut(structure.Field(position++), field->type));
    }
    return layout;
}

}  // namespace engine::runtime
