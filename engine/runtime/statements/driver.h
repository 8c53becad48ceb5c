// Statements are run by a table of handlers. A handler runs its statement, with any body, and returns the
// node behind it. It returns null instead when an EXIT, a CONTINUE or a RESUME is on its way out: the jump's
// code is then in the frame's loop-control word, until the statement that it is meant for takes it.
#pragma once

#include <array>

#include "engine/runtime/statements/assignment.h"

namespace engine::runtime {

using StatementHandler = const Node* __fastcall(const Node& statement);

/// By statement kind. A kind that cannot stand in a body has an entry that raises.
extern const std::array<StatementHandler*, NodeWord::kStatementKindMask + 1> StatementHandlerTable;

/// Runs a body. False when a jump has ended it early.
bool RunStatements(const Node* statement, const Node* end);

/// The same without a call, for the statements whose bodies run most often.
[[gnu::always_inline]] inline bool RunStatementsInline(const Node* statement, const Node* end) {
    while (statement < end) {
        const NodeKind kind = statement->word.StatementKind();
        if (kind == NodeKind::Assign) {
            statement = RunAssignInline(compiler::As<compiler::SpanNode>(*statement));
            continue;
        }
        statement = StatementHandlerTable[ToIndex(kind)](*statement);
        if (!statement) return false;
    }
    return true;
}

/// Takes the pending jump if it is this one.
inline bool TakeJump(compiler::JumpCode code) {
    compiler::JumpCode& pending = CurrentFrame().loopControl;
    if (pending != code) return false;
    pending = compiler::JumpCode::None;
    return true;
}

}  // namespace engine::runtime
