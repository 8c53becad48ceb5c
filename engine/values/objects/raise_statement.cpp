#include "engine/values/objects/raise_statement.h"

#include "engine/values/errors/current_error.h"
#include "engine/values/errors/required_services.h"
#include "engine/values/objects/standard_members.h"
#include "engine/values/stack/arg_frame.h"

namespace engine {

void ExecuteRaise(const Node* expression) {
    if (!expression) ReraisePreviousError();

    ValueHolder error;
    RunningMacro().EvaluateNodeInto(*expression, error);
    RaiseErrorObject(error);
}

void RaiseErrorObject(const ValueRecord& value) {
    const ValueHolder error = ResolvedCopy(value, kDeferredMask);
    if (error.type.IsEngineObject()) {
        CArgFrame noArguments;
        ValueHolder result;
        InvokeStandardMember(*error.object, StandardMember::Raise, EngineError::NotErrorObject,
                             DispatchKind::Get, noArguments, result);
    }
    RaiseRuntimeError(EngineError::NotErrorObject);
}

}  // namespace engine
