#include "engine/runtime/debugging/debugger_state.h"

#include "engine/runtime/frames/activation_frame.h"
#include "engine/runtime/objects/run_state.h"
#include "engine/runtime/units/module.h"

namespace engine::runtime {

// Outlives the environment, whose teardown may still run macro code.
[[gnu::init_priority(102)]] constinit DebuggerState debugger;

void NotifyArgumentBound() {
    if (debugger.SkipsNestedUnits() && GetFrameModuleLevel(CurrentFrame()) > kTopLevel) {
        debugger.stateWord = DebuggerState::kLeaveNestedUnit;
    }
}

}  // namespace engine::runtime
