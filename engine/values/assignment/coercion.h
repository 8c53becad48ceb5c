// Conversion of a value, in place, to the declared type of a variable, element or parameter. A value of
// another type goes through the converter of the declared type code; one whose code agrees already is fixed
// up where the declaration says more than the code: a decimal's precision, an array's shape, a structure's
// type.
//
// The result may still borrow its payload, and a value that was converted is no longer marked as declared.
#pragma once

#include "engine/values/record/type_descriptor.h"
#include "engine/values/record/value_record.h"

namespace engine {

using TypeConverter = void (*)(ValueRecord& value, const TypeDescriptor& declared);

/// By the declared type code.
extern const TypeTable<TypeConverter> ConvertToTypeTable;
/// Null where there is nothing to fix.
extern const TypeTable<TypeConverter> TypeFixupTable;

/// An expression or reference is resolved first, unless that is the declared type.
void CoerceToDeclaredType(ValueRecord& value, const TypeDescriptor& declared);
/// An expression or reference is always resolved first.
void CoerceResolved(ValueRecord& value, const TypeDescriptor& declared);

inline void CoerceToElementType(ValueRecord& value, const TypeDescriptor& element) {
    CoerceToDeclaredType(value, element);
}

}  // namespace engine
