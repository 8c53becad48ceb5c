#include "engine/runtime/interpreter/deferred_expression.h"

#include <optional>

#include "classlib/scope_exit.h"
#include "engine/runtime/calls/call_evaluators.h"
#include "engine/runtime/frames/interpreter_context.h"
#include "engine/values/errors/current_error.h"
#include "engine/values/errors/fault_guard.h"
#include "engine/values/errors/raise.h"
#include "engine/values/record/empty_expression.h"

namespace engine::runtime {
namespace {

/// Goes back to where the expression was captured, until the scope ends.
class [[nodiscard]] CapturedContext {
public:
    explicit CapturedContext(const ExpressionPayload& expression) {
        const ActivationFrame* from = frames_.frame;
        const ActivationFrame* to = expression.frame;
        if (to && (!from || from->module != to->module)) EnterModule(*to->module);
        RestoreFrameGlobals({expression.frame, ActiveObjectsAtDepth(expression.activeObjectDepth)});
    }
    CapturedContext(const CapturedContext&) = delete;
    CapturedContext& operator=(const CapturedContext&) = delete;
    ~CapturedContext() { RestoreFrameGlobals(frames_); }

private:
    /// The targets that its calls have cached mean something only in its own environment.
    void EnterModule(const Module& module) {
        SetEngineOptions(module.LoadEngineOptions());
        if (&module.Engine() != &CurrentEnvironment()) environment_.emplace(module.Engine());
    }

    std::optional<EnvironmentScope> environment_;
    const FrameGlobals frames_;
    const EvalGlobalsScope evalGlobals_;
    /// An error in the expression has its own place, whichever argument was being converted.
    const classlib::ScopedValue<ArgumentContext> noArgument_{CurrentArgumentContext(), {}};
};

}  // namespace

void EvaluateDeferredExpression(const ExpressionPayload& expression, ValueRecord& out) {
    const CapturedContext context(expression);
    EvaluateNode(*expression.node, out);
}

bool IsDeferredCallable(const ValueRecord& value) {
    if (!value.Is(TypeCode::Expression) || IsEmptyExpression(value.expression)) {
        RaiseRuntimeError(EngineError::TypeMismatch);
    }
    CheckStackLimit();
    const CapturedContext context(value.expression);
    const Node* cursor = value.expression.node;
    MarkRunning(*cursor);

    const NodeKind kind = cursor->word.Kind();
    if (IsVariable(kind)) return IsDeferredCallable(Referent(ReadVariable(cursor, NodeKind::ParameterRef)));
    if (IsKindBetween(kind, NodeKind::ProcedureCall, NodeKind::DefaultCall)) return HasCallee(*cursor);
    if (kind != NodeKind::CellReference) RaiseRuntimeError(EngineError::TypeMismatch);
    return true;
}

bool GuardedEvaluate(ValueRecord& value) {
    const GuardedEvaluation record{innermostGuardedEvaluation};
    const classlib::ScopedValue innermost{innermostGuardedEvaluation, &record};
    try {
        bool found = false;
        CallGuarded([&] { found = TryResolveValue(value, kDeferredMask); });
        return found;
    } catch (...) {
        if (!TryRecordCaughtException()) throw;
    }
    RestoreStackGuardPage();
    if (!CurrentError().IsSearchOrConstraintError()) RethrowCurrentError();
    ClearPendingError();
    return false;
}

}  // namespace engine::runtime
