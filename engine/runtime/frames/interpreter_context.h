// The process-wide words that say where code is running, in the groups in which they are saved and put back:
// around a deferred expression, which runs in another frame, and around a debugger's break, during which
// nothing counts as running. The words of the running module are a third group (state/eval_globals.h).
#pragma once

#include <memory>

#include "classlib/com_ptr.h"
#include "engine/runtime/environment/engine_environment.h"
#include "engine/runtime/frames/activation_frame.h"
#include "engine/runtime/frames/active_objects.h"
#include "engine/values/state/eval_globals.h"

namespace engine::runtime {

struct FrameGlobals {
    ActivationFrame* frame = RunningCode().frame;
    ActiveObjectList objects = activeObjects;
};

inline void RestoreFrameGlobals(const FrameGlobals& record) noexcept {
    RunningCode().frame = record.frame;
    activeObjects = record.objects;
}

/// Stands on the machine stack of each GuardedEvaluate that is under way.
struct GuardedEvaluation {
    const GuardedEvaluation* previous;
};

inline constinit const GuardedEvaluation* innermostGuardedEvaluation = nullptr;

struct InterpreterContext {
    classlib::ComPtr<CEngineEnvironment> environment;
    ActivationFrame* frame = nullptr;
    const GuardedEvaluation* guardedEvaluation = nullptr;
};

/// Afterwards `environment` is current, and neither a frame nor a guarded evaluation is.
void SaveInterpreterContext(InterpreterContext& record, CEngineEnvironment& environment) noexcept;
void RestoreInterpreterContext(const InterpreterContext& record) noexcept;

/// The words of the running module, for a host that keeps them beyond a scope.
std::unique_ptr<EvalGlobals> MakeEvalGlobalsSnapshot();

}  // namespace engine::runtime
