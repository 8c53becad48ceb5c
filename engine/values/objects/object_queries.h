// Getting from a COM object to the engine's own interfaces. An object that has them is used as it is; any
// other is wrapped by the automation layer, so that the engine sees only one kind.
#pragma once

#include "classlib/com_ptr.h"
#include "engine/values/objects/engine_object.h"

namespace engine {

classlib::ComPtr<IEngineObject> QueryEngineInterface(IDispatch* object);

/// Raises "not an object" unless the object has an IDispatch.
classlib::ComPtr<IEngineObject> QueryEngineInterfaceFromUnknown(IUnknown* object);

// Both raise "not a collection object" for an object without a usable _NEWENUM member.

DISPID GetEnumeratorMemberId(IEngineObject& collection);
classlib::ComPtr<IEngineEnumerator> GetObjectEnumerator(IEngineObject& collection);

}  // namespace engine
