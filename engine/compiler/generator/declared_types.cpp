#include "engine/compiler/generator/declared_types.h"

#include <limits>

#include "engine/values/errors/raise.h"

namespace engine::compiler {
namespace {

constexpr std::size_t kMaxCount16 = std::numeric_limits<std::uint16_t>::max();

/// The type of one value, without the BYREF mark; Variant when any will do.
TypeDescriptor ValueType(const GeneratorContext& context, const CompileType& type) {
    if (type.code == kFunctionType) return TypeDescriptor(TypeCode::String);
    switch (type.code) {
        case TypeCode::Void:
        case TypeCode::Expression:
        case TypeCode::Variant: return TypeDescriptor(TypeCode::Variant);
        case TypeCode::Structure: return context.structures[type.typeIndex];
        default: return type.Descriptor();
    }
}

std::uint8_t PassingFlags(const CompileType& type) {
    return type.byRef ? TypeDescriptor::kByReference : 0;
}

ArrayBound BoundOf(const AstDimension& dimension) {
    const std::int64_t count = std::int64_t{dimension.upper} - dimension.lower + 1;
    if (count < 1 || count > std::numeric_limits<std::int32_t>::max()) {
        RaiseRuntimeError(EngineError::BadArrayBounds);
    }
    return {static_cast<std::int32_t>(count), dimension.lower};
}

TypeDescriptor* ArrayType(GeneratorContext& context, const TypeDescriptor& element,
                          const AstList<AstDimension>& dimensions) {
    if (dimensions.size() > kMaxCount16) RaiseRuntimeError(EngineError::TooComplex);
    void* block = ArenaAlloc(context.scratch, ArrayDescriptorSize(dimensions.size(), false));
    auto* array = new (block) TypeDescriptor(TypeCode::Array);
    array->dimensionCount = static_cast<std::uint16_t>(dimensions.size());
    if (element.code != TypeCode::Variant)
        array->element = ArenaNew<TypeDescriptor>(context.scratch, element);
    auto bound = array->Bounds().begin();
    for (const AstDimension& dimension : dimensions) *bound++ = BoundOf(dimension);
    return array;
}

/// Which types need a record, by index. Members name only earlier types, so one pass from the newest does it.
std::vector<bool> TypesInUse(const AstList<AstType>& newestFirst) {
    std::vector<bool> used(newestFirst.size() + 1);
    for (const AstType& type : newestFirst) {
        if (!type.referenced && !used[type.index]) continue;
        used[type.index] = true;
        for (const AstTypeMember& member : type.members) {
            if (member.type.code == TypeCode::Structure) used[member.type.typeIndex] = true;
        }
    }
    return used;
}

StructTypePtr MakeRecord(GeneratorContext& context, const AstType& type) {
    std::vector<FieldDefinition> fields;
    for (const AstTypeMember& member : type.members) {
        fields.push_back({member.name.text, MapDeclaredType(context, member.type, member.dimensions)});
    }
    return MakeStructTypeRecord(*type.name.text, fields);
}

}  // namespace

void GenerateTypes(GeneratorContext& context, const AstList<AstType>& types) {
    if (types.empty()) return;
    const std::vector<bool> used = TypesInUse(types);
    context.structures.resize(used.size());
    StructTypeTable table;
    for (const AstType* type : types.Reversed()) {
        if (!used[type->index]) continue;
        context.SetPosition(type->offset);
        const std::size_t tableIndex = table.size();
        if (tableIndex > kMaxCount16) RaiseRuntimeError(EngineError::TooComplex);
        table.push_back(MakeRecord(context, *type));
        context.structures[type->index] =
            StructureDescriptor(*table.back(), static_cast<std::uint16_t>(tableIndex));
    }
    context.Owner().SetTypeTable(std::move(table));
}

const TypeDescriptor* MapDeclaredType(GeneratorContext& context, const CompileType& type,
                                      const AstList<AstDimension>& dimensions) {
    const TypeDescriptor value = ValueType(context, type);
    if (dimensions.empty() && value.code == TypeCode::Variant && !type.byRef) return nullptr;
    TypeDescriptor* descriptor = dimensions.empty() ? ArenaNew<TypeDescriptor>(context.scratch, value)
                                                    : ArrayType(context, value, dimensions);
    descriptor->flags = PassingFlags(type);
    return descriptor;
}

const TypeDescriptor* MapParameterType(GeneratorContext& context, const AstItem& parameter) {
    if (!parameter.isArray) return MapDeclaredType(context, parameter.type);

    const TypeDescriptor element = ValueType(context, parameter.type);
    auto* collection = ArenaNew<TypeDescriptor>(context.scratch, TypeDescriptor(TypeCode::AssocArray));
    if (element.code == TypeCode::Structure) {
        *collection = element;
        collection->code = TypeCode::StructureAssocArray;
    } else if (element.code != TypeCode::Variant) {
        collection->elementCode = static_cast<std::uint16_t>(element.code);
    }
    collection->flags = PassingFlags(parameter.type);
    return collection;
}

}  // namespace engine::compiler
