#include "engine/runtime/statements/driver.h"

#include "engine/runtime/evaluation/evaluate.h"
#include "engine/runtime/frames/active_objects.h"
#include "engine/runtime/statements/handlers.h"
#include "engine/values/errors/raise.h"

namespace engine::runtime {

using namespace compiler;

namespace {

const Node* __fastcall RunMarker(const Node& marker) {
    return Behind(marker);
}

const Node* __fastcall RunCall(const Node& statement) {
    ValueHolder unused;
    return Dispatch(*Behind(statement), unused);
}

const Node* __fastcall RunJump(const Node& statement) {
    CurrentFrame().loopControl = As<JumpNode>(statement).code;
    return nullptr;
}

const Node* __fastcall RunWith(const Node& statement) {
    const auto& with = As<SpanNode>(statement);
    const Node* cursor = Behind(with);
    ValueHolder object;
    EvaluateResolved(cursor, object);
    if (!object.type.IsEngineObject()) RaiseRuntimeError(EngineError::NotObject);
    HoldValue(object);
    const ActiveObject active(object);
    return RunStatements(cursor, with.End()) ? with.End() : nullptr;
}

const Node* __fastcall RefuseStatement(const Node& statement) {
    MarkRunning(statement);
    RaiseRuntimeError(EngineError::Internal);
}

struct Row {
    NodeKind first;
    NodeKind last;
    StatementHandler* handler;
};

using enum NodeKind;

constexpr Row kRows[] = {
    {LineMarker, Stop, RunMarker},
    {Assign, Assign, RunAssign},
    {SetAssign, SetAssign, RunSetAssign},
    {ProcedureCallStatement, DefaultCallStatement, RunCall},
    {DoLoop, DoLoop, RunDoLoop},
    {DoWhile, LoopUntil, RunConditionalLoop},
    {For, For, RunFor},
    {ForEach, ForEach, RunForEach},
    {Scan, Scan, RunScan},
    {With, With, RunWith},
    {Try, Try, RunTry},
    {If, If, RunIf},
    {Select, Select, RunSelect},
    {Raise, Raise, RunRaise},
    {Jump, Jump, RunJump},
    {Resize, Resize, RunResize},
};

}  // namespace

constexpr std::array<StatementHandler*, NodeWord::kStatementKindMask + 1> StatementHandlerTable = [] {
    std::array<StatementHandler*, NodeWord::kStatementKindMask + 1> table{};
    table.fill(RefuseStatement);
    for (const Row& row : kRows) {
        for (unsigned kind = ToIndex(row.first); kind <= ToIndex(row.last); ++kind) table[kind] = row.handler;
    }
    return table;
}();

bool RunStatements(const Node* statement, const Node* end) {
    CheckStackLimit();
    return RunStatementsInline(statement, end);
}

}  // namespace engine::runtime
