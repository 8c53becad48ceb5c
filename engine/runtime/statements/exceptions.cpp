// TRY and RAISE. An error is a C++ exception, so a TRY costs nothing until one is raised.
#include <algorithm>

#include "classlib/scope_exit.h"
#include "engine/runtime/evaluation/evaluate.h"
#include "engine/runtime/statements/handlers.h"
#include "engine/values/errors/best_effort.h"
#include "engine/values/errors/current_error.h"
#include "engine/values/errors/fault_guard.h"
#include "engine/values/errors/raise.h"
#include "engine/values/objects/raise_statement.h"

namespace engine::runtime {

using namespace compiler;

namespace {

/// The error that a running clause took. A bare RAISE raises it again, even when the clause, or a procedure
/// that it called, has caught another error since.
struct HandledError {
    CYmrExceptionData record;
    bool kept = false;  ///< False when memory was too short for the copy.
};

/// The innermost clause that runs. Clauses nest as their calls do.
constinit const HandledError* handledError = nullptr;
const RestoredAfterFault handledErrorAfterFault{handledError};

bool TakesCurrentError(const ExceptionClauseNode& clause) {
    const auto namesIt = [](const TextNode& category) {
        return CurrentError().IsOfCategory(category.text->Units());
    };
    return clause.count == 0 || std::ranges::any_of(clause.Categories(), namesIt);
}

/// The first clause that takes the current error, which is handled from then on. Without one it is raised
/// again.
const ExceptionClauseNode& CatchErrorByCategory(const Node* first, const Node* end) {
    for (const Node* node = first; node < end; node = As<SpanNode>(*node).End()) {
        if (!TakesCurrentError(As<ExceptionClauseNode>(*node))) continue;
        CatchCurrentError();
        return As<ExceptionClauseNode>(*node);
    }
    RethrowCurrentError();
}

/// False when the body has raised an error, which is then the current one.
bool RunProtectedBody(const TryNode& block) {
    try {
        RunStatements(Behind(block), block.ProtectedEnd());
        return true;
    } catch (...) {
        if (!TryRecordCaughtException()) throw;
        return false;
    }
}

}  // namespace

const Node* __fastcall RunTry(const Node& statement) {
    const auto& block = As<TryNode>(statement);
    CheckStackLimit();
    MarkRunning(block);
    while (!RunProtectedBody(block)) {
        const ExceptionClauseNode& clause = CatchErrorByCategory(block.FirstClause(), block.End());
        HandledError handled;
        handled.kept = TryErrorStep([&] { handled.record.Assign(CurrentError()); });
        const classlib::ScopedValue running{handledError, &handled};
        if (RunStatements(clause.Body(), clause.End()) || !TakeJump(JumpCode::Resume)) break;
    }
    TakeJump(JumpCode::ExitTry);
    return CurrentFrame().loopControl == JumpCode::None ? block.End() : nullptr;
}

const Node* __fastcall RunRaise(const Node& statement) {
    const auto& raise = As<SpanNode>(statement);
    const Node* cursor = Behind(raise);
    MarkRunning(raise);
    if (cursor == raise.End()) {
        const bool restored = handledError && handledError->kept && !IsErrorPending() &&
                              TryErrorStep([] { CurrentError().Assign(handledError->record); });
        if (restored) CatchCurrentError();
        ReraisePreviousError();
    }

    ValueHolder error;
    EvaluateResolved(cursor, error);
    MarkRunning(raise);
    RaiseErrorObject(error);
}

}  // namespace engine::runtime
