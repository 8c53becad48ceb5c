// Macro code treats all objects alike, so an outside IDispatch is given a proxy that presents the engine's
// object interface. There is one proxy for each outside pointer, for as long as anything refers to it. Asked
// for any other interface, a proxy answers with the outside object's, so both have one COM identity.
#pragma once

#include "engine/values/conversion/object_conversions.h"

namespace engine::runtime {

ObjectPtr GetDispatchProxy(IDispatch& object);

/// An object without IDispatch is "not an object".
ObjectPtr GetDispatchProxyFromUnknown(IUnknown& object);

}  // namespace engine::runtime
