// The time for which a debugger has stopped the macro. Code that runs meanwhile starts afresh in the
// debugger's environment: it has no calling frame and is inside no guarded evaluation.
#pragma once

#include "engine/runtime/debugging/debugger_state.h"
#include "engine/runtime/frames/interpreter_context.h"

namespace engine::runtime {

class [[nodiscard]] DebuggerBreakGuard {
public:
    explicit DebuggerBreakGuard(CEngineEnvironment& environment) noexcept {
        SaveInterpreterContext(interrupted_, environment);
        debugger.UpdateDebugFlag();
    }
    DebuggerBreakGuard(const DebuggerBreakGuard&) = delete;
    DebuggerBreakGuard& operator=(const DebuggerBreakGuard&) = delete;

    ~DebuggerBreakGuard() {
        debugger.debugFlag = false;
        RestoreInterpreterContext(interrupted_);
    }

private:
    InterpreterContext interrupted_;
};

}  // namespace engine::runtime
