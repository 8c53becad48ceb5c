#include "tests/fuzz/readers/statement_budget.h"

#include "engine/compiler/code/statement_nodes.h"
#include "engine/runtime/statements/driver.h"
#include "engine/values/errors/raise.h"

namespace fuzz {
namespace {

using namespace engine;
using namespace engine::compiler;
using runtime::StatementHandlerTable;
using HandlerTable = std::remove_const_t<decltype(StatementHandlerTable)>;

HandlerTable engineHandlers;
int statementsLeft = 0;

/// Assignments are run without the table.
bool HasOnlyAssignments(const Node* statement, const Node* end) {
    while (statement < end && statement->word.StatementKind() == NodeKind::Assign) {
        statement = As<SpanNode>(*statement).End();
    }
    return statement >= end;
}

bool IsUncountableLoop(const Node& statement) {
    const NodeKind kind = statement.word.StatementKind();
    if (kind == NodeKind::DoLoop) {
        const auto& loop = As<SpanNode>(statement);
        return HasOnlyAssignments(Behind(loop), loop.End());
    }
    const bool hasOperands =
        (kind >= NodeKind::DoWhile && kind <= NodeKind::LoopUntil) || kind == NodeKind::For;
    return hasOperands && HasOnlyAssignments(As<BlockNode>(statement).Body(), As<BlockNode>(statement).End());
}

const Node* __fastcall RunCounted(const Node& statement) {
    if (--statementsLeft < 0 || IsUncountableLoop(statement))
        RaiseRuntimeError(EngineError::MacroInterrupted);
    return engineHandlers[ToIndex(statement.word.StatementKind())](statement);
}

void ReplaceHandlers() {
    engineHandlers = StatementHandlerTable;
    auto& table = const_cast<HandlerTable&>(StatementHandlerTable);
    DWORD oldProtection;
    VirtualProtect(&table, sizeof table, PAGE_READWRITE, &oldProtection);
    for (auto* volatile& handler : table) handler = RunCounted;
}

}  // namespace

void AllowStatements(int count) {
    if (!engineHandlers.front()) ReplaceHandlers();
    statementsLeft = count;
}

bool AreCallsCountable(const BodyHeader* chain) {
    for (; chain; chain = chain->next) {
        if (chain->IsProcedure() && HasOnlyAssignments(chain->Body(), chain->EndMarker())) return false;
    }
    return true;
}

}  // namespace fuzz
