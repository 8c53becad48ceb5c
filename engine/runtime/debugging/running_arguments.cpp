#include "engine/runtime/debugging/running_arguments.h"

#include "engine/runtime/frames/activation_frame.h"
#include "engine/values/assignment/assignment.h"
#include "engine/values/errors/raise.h"
#include "engine/values/objects/engine_object.h"

namespace engine::runtime {
namespace {

void AssignRunningArgument(std::uint32_t index, ValueRecord& value, DispatchKind kind) {
    if (index >= RunningArgumentCount()) RaiseRuntimeError(EngineError::NotReference);
    MakeValueOwned(value);
    value.assignKind = kind;
    AssignThrough(CurrentFrame().Argument(index), value);
}

}  // namespace

std::uint32_t RunningArgumentCount() {
    if (!RunningCode().frame) RaiseRuntimeError(EngineError::CannotExecute);
    return CurrentFrame().argumentCount;
}

void GetRunningArgument(std::uint32_t index, ValueRecord& value) {
    if (index >= RunningArgumentCount()) return value.SetNil();
    CopyAndResolveValue(value, CurrentFrame().Argument(index), kDeferredMask);
}

void LetRunningArgument(std::uint32_t index, ValueRecord& value) {
    AssignRunningArgument(index, value, DispatchKind::Put);
}

void SetRunningArgument(std::uint32_t index, ValueRecord& value) {
    AssignRunningArgument(index, value, DispatchKind::PutRef);
}

}  // namespace engine::runtime
