// Nothing is the one static object that stands for no object, so that an object value never holds a null
// pointer. References to it need no counting, and asking it for a member raises "object not set".
#pragma once

#include "engine/values/record/value_record.h"

namespace engine {

IEngineObject* NothingObject() noexcept;

/// A static object value that holds it.
const ValueRecord& NothingValue() noexcept;

inline bool IsNothing(const IEngineObject* object) noexcept {
    return object == NothingObject();
}

/// Overwrites the value with Nothing, as an object or as a named object.
inline void SetNothing(ValueRecord& value, TypeCode code = TypeCode::Object) noexcept {
    value.Set(StaticTypeWord(code), NothingObject());
}

}  // namespace engine
