// What a debugger asks of a running procedure, besides its variables (variable_enumerators.h). A debugger
// that runs code of its own, in nested units, can have the frames of that code left out of the call stack
// (DebuggerState::kSkipNestedUnits).
#pragma once

#include "engine/runtime/frames/activation_frame.h"

namespace engine::runtime {

inline ValueRecord* GetResultSlot(const ActivationFrame& frame) {
    return frame.result;
}

inline Unit* GetModule(const ActivationFrame& frame) {
    return frame.module;
}

inline ActivationFrame* GetFrame(ActivationFrame& frame) {
    return &frame;
}

/// As it was first spelled; null for the body of a module, and for a fragment.
const CountedString* GetProcedureName(const ActivationFrame& frame);

/// Null for the outermost frame.
ActivationFrame* GetCallerFrame(const ActivationFrame& frame);

/// The node, in the code of that caller, through which it came to this frame.
const Node* GetCallSiteNode(const ActivationFrame& frame);

}  // namespace engine::runtime
