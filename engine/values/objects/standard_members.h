// Calls of the members that the engine itself knows by their standard code.
#pragma once

#include "engine/values/errors/engine_error.h"
#include "engine/values/objects/engine_object.h"

namespace engine {

/// The member's id; raises `whenMissing` for an object that has none.
DISPID RequireStandardMember(IEngineObject& object, StandardMember member, EngineError whenMissing);

void InvokeStandardMember(IEngineObject& object, StandardMember member, EngineError whenMissing,
                          DispatchKind kind, CArgFrame& arguments, ValueRecord& result);

/// Reads or writes an element of a collection.
inline void InvokeItem(IEngineObject& collection, DispatchKind kind, CArgFrame& arguments,
                       ValueRecord& result) {
    InvokeStandardMember(collection, StandardMember::Item, EngineError::NotCollection, kind, arguments,
                         result);
}

}  // namespace engine
