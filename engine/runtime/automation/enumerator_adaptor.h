// Lets the engine's loops run over an outside IEnumVARIANT, whose elements are converted one by one.
#pragma once

#include "classlib/com_ptr.h"
#include "engine/values/objects/engine_object.h"

namespace engine::runtime {

classlib::ComPtr<IEngineEnumerator> AdaptEnumerator(IEnumVARIANT& enumerator);

}  // namespace engine::runtime
