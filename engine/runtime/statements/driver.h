// Statements are run by a table of handlers. A handler runs its statement, with any body, and returns the
// node behind it. It returns null instead when an EXIT, a CONTINUE or a RESUME is on its way out: the jump's
// code is then in the frame's loop-control word, until the statement that it is meant for takes it.
#pragma once

#include <array>

#include "engine/runtime/frames/activation_frame.h"

namespace engine::runtime {

using StatementHandler = const Node* __fastcall(const Node& statement);

/// By statement kind. A kind that cannot stand in a body has an entry that raises.
extern const std::array<StatementHandler*, NodeWord::kStatementKindMask + 1> StatementHandlerTable;

/// Runs a body. False when a jump has ended it early.
[[gnu::always_inline]] inline bool RunStatements(const Node* statement, const Node* end) {
    while (statement < end) {
        statement = StatementHandlerTable[ToIndex(statement->word.StatementKind())](*statement);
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

/// What a handler returns for a statement that ends with this body.
[[gnu::always_inline]] inline const Node* RunLastBody(const Node* body, const Node* bodyEnd,
                                                      const Node* next) {
    CheckStackLimit();
    return RunStatements(body, bodyEnd) ? next : nullptr;
}

}  // namespace engine::runtime
