// The interfaces that values hold. Expressions and references are resolved first, nil stands for Nothing, and
// a value that is no object raises "not an object".
#pragma once

#include "classlib/com_ptr.h"
#include "engine/values/objects/engine_object.h"

namespace engine {

/// One reference to an engine object, released with its holder.
using ObjectPtr = classlib::ComPtr<IEngineObject>;

/// The object of an object, a named object or a structure.
ObjectPtr GetValueObject(const ValueRecord& value);

inline ObjectPtr ValueAsObjectPointer(const ValueRecord& value) {
    return GetValueObject(value);
}

/// A named object or structure has to agree to act as an object.
ObjectPtr ValueAsObjectStrict(const ValueRecord& value);
/// An object or structure has to agree to act as a named object.
ObjectPtr ValueAsNamedObjectPointer(const ValueRecord& value);
/// The value itself must hold an interface; nothing is resolved. Empty for a null iunknown.
classlib::ComPtr<IUnknown> ValueAsUnknownPointer(const ValueRecord& value);

/// Makes a direct value an object or a named object in place, by the same rules. It keeps its ownership.
void ConvertToObjectKind(ValueRecord& value, TypeCode wanted);

/// Assigns to a property that holds an object. Nil empties the slot and an object replaces what it holds; any
/// other value goes to the default property of the object in the slot.
void SetObjectFromValue(const ValueRecord& value, ObjectPtr& slot);

}  // namespace engine
