// Type information from elsewhere, wrapped so that the engine can read its types as engine type codes.
#pragma once

#include "engine/runtime/objects/type_info.h"

namespace engine::runtime {

/// Wraps what the object's GetTypeInfo gives. After a failure `*info` is null.
HRESULT WrapTypeInfo(IDispatch& object, UINT index, LCID locale, IEngineTypeInfo** info) noexcept;

}  // namespace engine::runtime
