// A call from the engine to an outside IDispatch. The frame's values become VARIANTs, references are passed
// by reference and written back, and a failure is raised with what the callee says about it.
#pragma once

#include "engine/values/objects/engine_object.h"

namespace engine::runtime {

/// Containers that the frame owns pass to the callee. A put of an object is sent as a put by reference.
void InvokeExternalDispatch(IDispatch& object, DISPID id, DispatchKind kind, CArgFrame& arguments,
                            ValueRecord& result);

}  // namespace engine::runtime
