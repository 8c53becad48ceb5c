#include "engine/runtime/evaluation/evaluate.h"

#include "engine/compiler/code/node_catalogue.h"

namespace engine::runtime {

using namespace compiler;

void EvaluateResolved(const Node*& cursor, ValueRecord& out, TypeMask mask) {
    const Node& operand = *cursor;
    EvaluateOperand(cursor, out);
    MarkRunning(operand);
    ResolveValueIfFlagged(out, mask);
}

bool MayRunCode(const Node& first, std::uint32_t count) {
    // In prefix order, a count of the operands that are still to come does what a stack would.
    for (const Node* cursor = &first; count > 0; --count) {
        const NodeKind kind = cursor->word.ExpressionKind();
        if (IsVariable(kind)) {
            if (Referent(ReadVariable(cursor, NodeKind::Parameter)).type.IsIndirect()) return true;
        } else if (kind == NodeKind::Constant) {
            cursor = Behind(As<ConstantNode>(*cursor));
        } else if (IsKindBetween(kind, NodeKind::UnaryPlus, NodeKind::Concatenate)) {
            count += OperatorArity(kind);
            cursor = Behind(*cursor);
        } else {
            return true;
        }
    }
    return false;
}

}  // namespace engine::runtime
