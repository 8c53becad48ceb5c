// The calls of one unit that have cached a target outside it, so that all of them can be made to resolve
// their names anew. The nodes belong to that unit: clear the list before its code goes.
#pragma once

#include <vector>

#include "engine/compiler/code/call_nodes.h"

namespace engine::runtime {

class CallCacheList {
public:
    /// A call is listed once, however often it is resolved.
    void Register(const compiler::ProcedureCallNode& call) {
        if (call.target.registered) return;
        calls_.push_back(&call);
        call.target.registered = true;
    }

    void Clear() noexcept {
        for (const compiler::ProcedureCallNode* call : calls_) {
            // A call that has been replaced since has other words where its target was.
            if (call->word.Kind() == NodeKind::ProcedureCall) call->target = {};
        }
        calls_.clear();
    }

private:
    std::vector<const compiler::ProcedureCallNode*> calls_;
};

}  // namespace engine::runtime
