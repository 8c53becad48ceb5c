// IS, which asks whether two values are one object, and IN, which asks whether a collection holds a value.
// IN looks for an object by identity and for anything else by equality, passing over the items that are
// objects. A named object counts as the value that it stands for.
#pragma once

#include "engine/values/record/container_payloads.h"
#include "engine/values/record/value_record.h"

namespace engine {

/// COM identity. False unless both values hold an interface.
bool IsSameObject(const ValueRecord& left, const ValueRecord& right);

/// Resolves expressions and references in place first.
bool ApplyIs(ValueRecord& left, ValueRecord& right);

/// The collection is an array, an associative array, or an object with ISEXISTIN or an enumerator.
bool IsValueIn(const ValueRecord& sought, const ValueRecord& collection);

/// Resolves both operands in place first.
bool ApplyIn(ValueRecord& sought, ValueRecord& collection);

bool ArrayContainsObject(const ArrayValue& array, const ValueRecord& object);
bool ArrayContainsValue(const ArrayValue& array, const ValueRecord& value);
bool AssocContainsObject(const AssocArrayValue& assoc, const ValueRecord& object);
bool AssocContainsValue(const AssocArrayValue& assoc, const ValueRecord& value);

}  // namespace engine
