#include "engine/values/assignment/array_assignment.h"

#include <algorithm>

#include "engine/values/assignment/coercion.h"
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/stack_limit.h"

namespace engine {
namespace {

using Bounds = std::span<const ArrayBound>;

/// Assigns a value that owns its payload. Converting it may run a macro that resizes the array.
void AssignElement(ArrayValue& array, std::uint32_t index, ValueRecord& value, bool convert) {
    if (convert) {
        const TypeDescriptor elementType = *array.shape->element;
        CoerceToElementType(value, elementType);
        MakeValueOwned(value);
    }
    StoreArrayElement(array, index, value);
}

bool NeedsConversion(const TypeDescriptor* wanted, const TypeDescriptor* given) {
    return wanted && (!given || CompareTypeDescriptors(*wanted, *given) != DescriptorMatch::Same);
}

/// Takes the values out of `source`. `base` is the flat index over the dimensions before this one.
void FillDimension(ArrayValue& target, std::size_t dimension, std::uint32_t base,
                   const AssocArrayValue& source) {
    CheckStackLimit();
    for (AssocEntry* entry = source.first; entry; entry = entry->next) {
        const Bounds bounds = BoundsOf(target);
        std::uint32_t index = base;
        if (entry->hasTextKey || dimension >= bounds.size() ||
            !AdvanceFlatIndex(index, bounds[dimension], entry->keyWord)) {
            RaiseRuntimeError(EngineError::UndefinedSubscript);
        }
        if (dimension + 1 == bounds.size()) {
            AssignElement(target, index, entry->value, ElementTypeOf(target) != nullptr);
        } else if (entry->value.Is(TypeCode::AssocArray)) {
            FillDimension(target, dimension + 1, index, AssocOf(entry->value));
        } else {
            RaiseRuntimeError(EngineError::ArrayShapeMismatch);
        }
    }
}

}  // namespace

void AssignArrayEqualShape(ArrayValue& target, const ArrayValue& source) {
    if (target.count != source.count || !std::ranges::equal(BoundsOf(target), BoundsOf(source))) {
        RaiseRuntimeError(EngineError::ArrayShapeMismatch);
    }
    const bool convert = NeedsConversion(ElementTypeOf(target), ElementTypeOf(source));
    // An untyped array has no initial value of its own to give an element that the typed source never set.
    const bool takesInitialValues = !ElementTypeOf(target) && ElementTypeOf(source);
    ValueHolder copy;
    InitArrayValue(copy, nullptr);
    CopyArrayValue(ArrayOf(copy), source);
    for (std::uint32_t index = 0; index < ArrayOf(copy).count; ++index) {
        ValueRecord& element =
            takesInitialValues ? GetArrayElement(ArrayOf(copy), index) : ArrayOf(copy).elements[index];
        AssignElement(target, index, element, convert && !element.IsNil() && ElementTypeOf(target));
    }
}

void AssignArrayFromAssoc(ArrayValue& target, const AssocArrayValue& source) {
    ValueHolder copy;
    InitEmptyAssocValue(copy);
    CopyAssocArray(AssocOf(copy), source);
    ClearArrayElements(ElementsOf(target));
    FillDimension(target, 0, 0, AssocOf(copy));
}

}  // namespace engine
