// The layouts of statement nodes. A body is a run of statements up to an end that its owner knows.
// LineMarker and Stop are a bare Node, and so is a call statement, which its call follows; the statements
// that only have an end are a SpanNode (node.h).
#pragma once

#include <cstdint>
#include <span>

#include "engine/compiler/code/expression_nodes.h"

namespace engine::compiler {

/// A statement whose body follows some operands:
///
///   DoWhile, DoUntil, LoopWhile, LoopUntil   the condition
///   For          the start value, the loop variable, the limit, and the step unless the body starts there
///   Scan         the collection, if any
///   CaseClause   case items
struct BlockNode : SpanNode {
    std::uint32_t bodyStart;

    bool HasOperands() const { return bodyStart > sizeof(BlockNode); }
    const Node* Body() const { return NodeAtOffset(*this, bodyStart); }
};
static_assert(sizeof(BlockNode) == 12);

/// The protected body; then, with handlers, a LineMarker for EXCEPTION and the ExceptionClauses. A LineMarker
/// for END TRY stands at End().
struct TryNode : SpanNode {
    std::uint32_t protectedEnd;

    const Node* ProtectedEnd() const { return NodeAtOffset(*this, protectedEnd); }
    bool HasHandlers() const { return protectedEnd != end; }
    /// End() when there are no handlers.
    const Node* FirstClause() const { return HasHandlers() ? Behind(*ProtectedEnd()) : End(); }
};
static_assert(sizeof(TryNode) == 12);

/// A choice whose ELSE body runs from Else() to End():
///
///   If       one IfBranch for IF and one for each ELSEIF
///   Select   the subject, then CaseClauses; a CASE ELSE body starts with a LineMarker for that line
struct ChoiceNode : SpanNode {
    std::uint32_t elseStart;

    const Node* Else() const { return NodeAtOffset(*this, elseStart); }
};
static_assert(sizeof(ChoiceNode) == 12);

enum class JumpCode : std::uint32_t {
    None = 0,  ///< Never in a node.
    ExitDo = 1,
    ExitFor = 2,
    ExitForEach = 3,
    ExitScan = 4,
    ExitTry = 5,
    ExitProcedure = 6,
    ContinueDo = 7,
    ContinueFor = 8,
    ContinueForEach = 9,
    ContinueScan = 10,
    Resume = 11,
};

struct JumpNode : Node {
    JumpCode code;
};
static_assert(sizeof(JumpNode) == 8);

/// One CASE of an EXCEPTION part: the folded names of the error categories it handles, none for CASE ELSE,
/// and then its body.
struct ExceptionClauseNode : SpanNode {
    std::uint32_t count;

    std::span<const TextNode> Categories() const { return {ItemsBehind<TextNode>(*this), count}; }
    const Node* Body() const { return Categories().data() + count; }
};
static_assert(sizeof(ExceptionClauseNode) == 12);

/// One array of a RESIZE. Each dimension follows as its lower bound (a LowerBound node and an expression, or
/// a DefaultLowerBound) and the expression of its upper bound.
struct ResizeItemNode : Node {
    std::uint32_t dimensionCount;
    VariableNode array;  ///< A reference form, and never the result variable.
};
static_assert(sizeof(ResizeItemNode) == 16);

}  // namespace engine::compiler
