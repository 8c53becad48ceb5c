#include "engine/runtime/frames/interpreter_context.h"

#include <utility>

#include "engine/values/errors/fault_guard.h"

namespace engine::runtime {
namespace {

const RestoredAfterFault activeObjectsAfterFault{activeObjects};
const RestoredAfterFault guardedEvaluationAfterFault{innermostGuardedEvaluation};

}  // namespace

void SaveInterpreterContext(InterpreterContext& record, CEngineEnvironment& environment) noexcept {
    record.environment = classlib::ComPtr{&CurrentEnvironment()};
    record.frame = std::exchange(RunningCode().frame, nullptr);
    record.guardedEvaluation = std::exchange(innermostGuardedEvaluation, nullptr);
    SwitchEnvironment(environment);
}

void RestoreInterpreterContext(const InterpreterContext& record) noexcept {
    RunningCode().frame = record.frame;
    innermostGuardedEvaluation = record.guardedEvaluation;
    SwitchEnvironment(*record.environment);
}

std::unique_ptr<EvalGlobals> MakeEvalGlobalsSnapshot() {
    auto snapshot = std::make_unique<EvalGlobals>();
    SaveEvalGlobals(*snapshot);
    return snapshot;
}

}  // namespace engine::runtime
