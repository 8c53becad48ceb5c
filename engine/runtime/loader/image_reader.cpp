#include "engine/runtime/loader/image_reader.h"

#include <algorithm>
#include <limits>

#include "engine/values/numbers/decimal.h"

namespace engine::runtime {
namespace {

constexpr std::int32_t kLargestInteger = std::numeric_limits<std::int32_t>::max();

/// Whether an AS clause can name the type.
bool IsValueType(const TypeDescriptor& type) {
    switch (type.code) {
        case TypeCode::Decimal:
            return type.decimal.precision <= kMaxDecimalPrecision && type.decimal.scale >= kMinDecimalScale;
        case TypeCode::String:
        case TypeCode::Binary: return type.fixedLength <= kLargestInteger;
        case TypeCode::Structure: return true;
        default: return type.code >= TypeCode::Boolean && type.code <= TypeCode::NamedObject;
    }
}

bool IsSoundBound(const ArrayBound& bound) {
    return bound.count >= 1 && bound.lower <= kLargestInteger - (bound.count - 1);
}

bool IsDeclarable(const TypeDescriptor& type, TypeUse use) {
    switch (type.code) {
        case TypeCode::Variant: return use != TypeUse::Variable && use != TypeUse::Result;
        case TypeCode::AssocArray:
        case TypeCode::StructureAssocArray: return use == TypeUse::Parameter;
        case TypeCode::Array:
            return (use == TypeUse::Variable || use == TypeUse::Field) &&
                   (!type.element || IsValueType(*type.element)) &&
                   std::ranges::all_of(type.Bounds(), IsSoundBound);
        default: return IsValueType(type);
    }
}

}  // namespace

NodeKind MapImageOpcode(std::uint32_t opcode) {
    const std::optional<NodeKind> kind = compiler::image::KindOfExpressionOpcode(opcode);
    RequireFormat(kind.has_value());
    return *kind;
}

const TypeDescriptor& ImageReader::TakeType(TypeUse use) {
    const TypeDescriptor& type = *TakeTypeDescriptor(kValueStreamVersion);
    RequireFormat(IsDeclarable(type, use));
    return type;
}

ValueRecord ImageReader::TakeConstant(const ValueAllocator& allocator) {
    ValueRecord value;
    ReadItem(value, kValueStreamVersion, allocator, ItemKinds::Constants);
    return value;
}

StructTypeRecord* ImageReader::ResolveStructType(std::uint16_t index) {
    return index < types.size() ? types[index].get() : nullptr;
}

}  // namespace engine::runtime
