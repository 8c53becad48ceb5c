/*
 * Steps over compiled nodes and releases the objects that linked nodes own, without running any
 * code. SkipNode finds the end of a construct by jumping to an end that the node records, or else
 * by moving one node on and counting the operands it still owes. The move relies on NodeSize, and
 * both of them use ArgumentListOf to find call arguments. ReleaseNodeObjects goes the other way,
 * following the back links of linked nodes.
 */
#include "engine/compiler/code/node_walk.h"

#include <utility>

#include "engine/compiler/code/extensions.h"
#include "engine/values/errors/raise.h"
#include "engine/values/pattern/like_operator.h"

namespace engine::compiler {
namespace {

/// Releases what a linked node owns. False when the node is of no such kind.
bool ReleaseObjectOf(LinkedNode& node) noexcept {
    switch (ShapeOf(node.word.Kind())) {
        case NodeShape::Replaced:
            // The field is null before Release runs, so a second pass over this node releases
            // nothing. The result is still true, so the walk continues to earlier nodes.
            if (IReplacement* object = std::exchange(As<ReplacedNode>(node).object, nullptr))
                object->Release();
            return true;
        case NodeShape::PatternTest:
        case NodeShape::CasePattern:
            DestroyLikeConstant(std::exchange(As<PatternNode>(node).search, nullptr));
            return true;
        default: return false;
    }
}

/// How many operands follow a node that does not know its own end.
std::uint32_t OperandCount(const Node& node) {
    switch (ShapeOf(node.word.Kind())) {
        // One operand more than the stored count: a count of 2 makes three to skip.
        case NodeShape::Subscript: return As<CountedNode>(node).count + 1;
        case NodeShape::AssocConstructor: return As<CountedNode>(node).count;
        case NodeShape::Point: return As<PointNode>(node).OperandCount();
        case NodeShape::Convert:
        case NodeShape::PatternTest:
        case NodeShape::Key: return 1;
        default: return OperatorArity(node.word.Kind());
    }
}

/// The end of the whole construct when the node has it written down, else null.
const Node* RecordedEnd(const Node& node) {
    if (const ArgumentListNode* arguments = ArgumentListOf(node)) return arguments->End();
    switch (ShapeOf(node.word.Kind())) {
        case NodeShape::SkippablePair: return As<SpanNode>(node).End();
        case NodeShape::MemberChain: return As<MemberChainNode>(node).End();
        default: return nullptr;
    }
}

}  // namespace

std::uint32_t NodeSize(const Node& node) {
    // Measures up to the first operand, so whatever the list keeps before its operands counts as
    // part of the node. ArgumentListOf must know every kind that is sent here, because its result
    // is dereferenced unchecked.
    const auto withOffsets = [&](const ArgumentListNode& list) {
        return static_cast<std::uint32_t>(BytesBetween(node, *list.FirstOperand()));
    };
    const NodeKind kind = node.word.Kind();
    switch (kind) {
        case NodeKind::ExceptionClause: return BytesBetween(node, *As<ExceptionClauseNode>(node).Body());
        case NodeKind::Procedure: return BytesBetween(node, *As<ProcedureHeader>(node).Body());
        case NodeKind::Replaced: return As<ReplacedNode>(node).length;
        case NodeKind::ProcedureCall:
        case NodeKind::ValueCall:
        case NodeKind::DefaultCall:
        case NodeKind::DefaultTarget:
        case NodeKind::NativeCall:
        case NodeKind::ArgumentList: return withOffsets(*ArgumentListOf(node));
        default:
            if (ShapeOf(kind) == NodeShape::None) RaiseRuntimeError(EngineError::Internal);
            return FixedSizeOf(kind);
    }
}

const Node* SkipNode(const Node& node) {
    // In prefix order a count of the operands still to come does what a stack would, for a tree of any depth.
    const Node* current = &node;
    // For an Add of two constants, pending goes from 1 to 3 at the Add and drops to 2, then to 1
    // and 0 after the constants; current then stands just behind the second.
    for (std::uint32_t pending = 1; pending != 0; --pending) {
        if (const Node* end = RecordedEnd(*current)) {
            current = end;
        } else {
            pending += OperandCount(*current);
            current = NextNodeAddress(*current);
        }
    }
    return current;
}

const ArgumentListNode* ArgumentListOf(const Node& node) {
    const NodeKind kind = node.word.Kind();
    switch (ShapeOf(kind)) {
        case NodeShape::ProcedureCall: return &As<ProcedureCallNode>(node).arguments;
        case NodeShape::NativeCall: return &As<NativeCallNode>(node).arguments;
        case NodeShape::MemberCall:
        case NodeShape::ComputedMemberCall: return &As<ObjectCallNode>(node).Arguments();
        // These nodes are themselves laid out as an argument list, so the node is cast instead of
        // a member being taken.
        case NodeShape::ValueCall:
        case NodeShape::DefaultCall: return &As<ArgumentListNode>(node);
        default: return kind == NodeKind::ArgumentList ? &As<ArgumentListNode>(node) : nullptr;
    }
}

void ReleaseNodeObjects(LinkedNode* last, const Node& stop) noexcept {
    if (!last) return;
    // Offsets count from stop, so stop itself is 0 and still handled, while a link to anything
    // before it turns the offset negative and ends the loop. A node of a kind that owns nothing
    // ends it too.
    for (std::ptrdiff_t offset = BytesBetween(stop, *last); offset >= 0;) {
        auto& node = As<LinkedNode>(const_cast<Node&>(*NodeAtOffset(stop, offset)));
        if (!ReleaseObjectOf(node)) return;
        offset += node.back;
    }
}

}  // namespace engine::compiler
