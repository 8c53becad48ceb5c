#include "engine/values/record/type_descriptor.h"

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using enum DescriptorMatch;

DescriptorMatch SameIf(bool condition) {
    return condition ? Same : Different;
}

DescriptorMatch CompareArrays(const TypeDescriptor& first, const TypeDescriptor& second) {
    if (!std::ranges::equal(first.Bounds(), second.Bounds())) return Different;
    if (first.element == second.element) return Same;
    if (!second.element) return SecondIsUntyped;
    return first.element && CompareTypeDescriptors(*first.element, *second.element) == Same ? Same
                                                                                            : ElementsDiffer;
}

bool SameStructureType(const TypeDescriptor& first, const TypeDescriptor& second) {
    const auto compare = structureTypeServices.compareStructures;
    return first.structure == second.structure || (compare && compare(first, second) == 0);
}

}  // namespace

constinit StructureTypeServices structureTypeServices;

TypeDescriptor* CopyTypeDescriptor(void* storage, const TypeDescriptor& source) {
    if (source.code == TypeCode::Array) return CopyArrayTypeDescriptor(storage, source);
    return new (storage) TypeDescriptor(source);
}

TypeDescriptor* CopyArrayTypeDescriptor(void* storage, const TypeDescriptor& source) {
    auto* copy = new (storage) TypeDescriptor(source);
    void* behindBounds = std::ranges::copy(source.Bounds(), copy->Bounds().data()).out;
    if (source.element) copy->element = new (behindBounds) TypeDescriptor(*source.element);
    return copy;
}

DescriptorMatch CompareTypeDescriptors(const TypeDescriptor& first, const TypeDescriptor& second) {
    if (first.code != second.code) return Different;
    switch (first.code) {
        case TypeCode::Decimal:
            return SameIf(first.decimal.precision == second.decimal.precision &&
                          first.decimal.scale == second.decimal.scale);
        case TypeCode::String:
            return SameIf(first.second == second.second && first.fixedLength == second.fixedLength);
        case TypeCode::Binary: return SameIf(first.fixedLength == second.fixedLength);
        case TypeCode::Array: return CompareArrays(first, second);
        case TypeCode::AssocArray:
            if (second.elementCode == 0) return SecondIsUntyped;
            return first.elementCode == second.elementCode ? Same : ElementsDiffer;
        case TypeCode::Structure:
        case TypeCode::StructureAssocArray: return SameIf(SameStructureType(first, second));
        default: return Same;
    }
}

}  // namespace engine
