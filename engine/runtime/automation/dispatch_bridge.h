// IDispatch::Invoke for every engine object. The caller's VARIANTs become a frame on the value stack:
// positional arguments in order, a named one in the slot that its DISPID gives, and those with a negative
// DISPID, such as the value of a put, behind all the others. After the call, by-reference arguments that have
// changed are written back.
#pragma once

#include "engine/values/objects/engine_object.h"

namespace engine::runtime {

HRESULT InvokeEngineObject(IEngineObject& object, DISPID id, WORD flags, const DISPPARAMS* parameters,
                           VARIANT* result, EXCEPINFO* exception, UINT* badArgument) noexcept;

}  // namespace engine::runtime
