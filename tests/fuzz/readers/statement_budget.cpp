#include "tests/fuzz/readers/statement_budget.h"

#include "engine/compiler/code/statement_nodes.h"
#include "engine/runtime/evaluation/evaluate.h"
#include "engine/runtime/statements/driver.h"
#include "engine/values/errors/raise.h"

namespace fuzz {
namespace {

using namespace engine;
using namespace engine::compiler;
using runtime::ExpressionEvaluatorTable;
using runtime::StatementHandlerTable;
using StatementTable = std::remove_const_t<decltype(StatementHandlerTable)>;
using EvaluatorTable = std::remove_const_t<decltype(ExpressionEvaluatorTable)>;

StatementTable engineHandlers;
EvaluatorTable engineEvaluators;
int stepsLeft = 0;

/// The engine reads these where they lie and concatenates onto a string variable in place, without its table.
bool IsUncounted(const Node& value) {
    const NodeKind kind = value.word.ExpressionKind();
    return runtime::IsStackVariable(kind, NodeKind::Parameter) || kind == NodeKind::Constant ||
           kind == NodeKind::Concatenate;
}

/// Assignments are run without the statement table; only their values may go through the other one.
bool HasOnlyUncountedAssignments(const Node* statement, const Node* end) {
    while (statement < end && statement->word.StatementKind() == NodeKind::Assign) {
        const auto& assignment = As<SpanNode>(*statement);
        if (!IsUncounted(*Behind(assignment))) return false;
        statement = assignment.End();
    }
    return statement >= end;
}

bool IsUncountableLoop(const Node& statement) {
    const NodeKind kind = statement.word.StatementKind();
    if (kind == NodeKind::DoLoop) {
        const auto& loop = As<SpanNode>(statement);
        return HasOnlyUncountedAssignments(Behind(loop), loop.End());
    }
    const bool hasOperands =
        (kind >= NodeKind::DoWhile && kind <= NodeKind::LoopUntil) || kind == NodeKind::For;
    return hasOperands &&
           HasOnlyUncountedAssignments(As<BlockNode>(statement).Body(), As<BlockNode>(statement).End());
}

void TakeStep() {
    if (--stepsLeft < 0) RaiseRuntimeError(EngineError::MacroInterrupted);
}

const Node* __fastcall RunCounted(const Node& statement) {
    TakeStep();
    if (IsUncountableLoop(statement)) RaiseRuntimeError(EngineError::MacroInterrupted);
    return engineHandlers[ToIndex(statement.word.StatementKind())](statement);
}

const Node* __fastcall EvaluateCounted(const Node& node, ValueRecord& out) {
    TakeStep();
    return engineEvaluators[node.word.KindByte() % NodeWord::kExpressionBit](node, out);
}

template <class Table, class Handler>
void Replace(const Table& table, Table& saved, Handler* counted) {
    saved = table;
    auto& entries = const_cast<Table&>(table);
    DWORD oldProtection;
    VirtualProtect(&entries, sizeof entries, PAGE_READWRITE, &oldProtection);
    for (auto* volatile& entry : entries) entry = counted;
}

}  // namespace

void AllowSteps(int count) {
    if (!engineHandlers.front()) {
        Replace(StatementHandlerTable, engineHandlers, RunCounted);
        Replace(ExpressionEvaluatorTable, engineEvaluators, EvaluateCounted);
    }
    stepsLeft = count;
}

bool AreCallsCountable(const BodyHeader* chain) {
    for (; chain; chain = chain->next) {
        if (chain->IsProcedure() && HasOnlyUncountedAssignments(chain->Body(), chain->EndMarker()))
            return false;
    }
    return true;
}

}  // namespace fuzz
