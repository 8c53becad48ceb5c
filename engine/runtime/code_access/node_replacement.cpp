#include "engine/runtime/code_access/node_replacement.h"

#include <new>
#include <utility>

#include "engine/compiler/code/node_walk.h"

namespace engine::runtime {

using namespace compiler;

namespace {

/// Follows a segment's chain of linked nodes from the last towards the first.
class ChainWalk {
public:
    explicit ChainWalk(const CodeSegment& segment)
        : start_(*segment.start),
          offset_(*segment.lastLinkedNode ? BytesBetween(start_, **segment.lastLinkedNode) : kBelowStart) {}

    /// The node reached, unless it lies below `bound`.
    LinkedNode* NodeFrom(const Node& bound) const {
        if (offset_ < BytesBetween(start_, bound)) return nullptr;
        return &As<LinkedNode>(const_cast<Node&>(*NodeAtOffset(start_, offset_)));
    }

    /// Passes the nodes that do not lie below `bound`, and returns the lowest of them, or null.
    LinkedNode* DescendBelow(const Node& bound) {
        LinkedNode* lowest = nullptr;
        while (LinkedNode* node = NodeFrom(bound)) {
            lowest = node;
            offset_ += node->back;
        }
        return lowest;
    }

    /// The back link with which a node would lead to where the walk stands.
    std::int32_t LinkFrom(const Node& node) const { return offset_ - BytesBetween(start_, node); }

private:
    static constexpr std::ptrdiff_t kBelowStart = -1;

    const Node& start_;
    std::ptrdiff_t offset_;
};

}  // namespace

bool CanBeReplaced(const Node& node) {
    // The kinds behind these, from CASE items to argument lists, are read by their owners and not evaluated.
    return IsKindBetween(node.word.Kind(), NodeKind::Parameter, NodeKind::MatchConstant) &&
           BytesBetween(node, *SkipNode(node)) >= std::ptrdiff_t{sizeof(ReplacedNode)};
}

const ReplacedNode& ReplaceExpression(const CodeSegment& segment, const Node& expression,
                                      IReplacement& object) {
    const Node& end = *SkipNode(expression);
    ChainWalk chain(segment);
    LinkedNode* above = chain.DescendBelow(end);
    LinkedNode* lastInside = chain.NodeFrom(expression);
    chain.DescendBelow(expression);
    ReleaseNodeObjects(lastInside, expression);

    const LinkedNode link{{NodeWord(NodeKind::Replaced, expression.word.SourceOffset())},
                          chain.LinkFrom(expression)};
    const auto length = static_cast<std::uint32_t>(BytesBetween(expression, end));
    auto* replaced = new (const_cast<Node*>(&expression)) ReplacedNode{link, length, &object};
    if (above) {
        above->back = BytesBetween(*above, *replaced);
    } else {
        *segment.lastLinkedNode = replaced;
    }
    return *replaced;
}

void ExchangeReplacement(const ReplacedNode& node, IReplacement& object) {
    IReplacement* old = std::exchange(const_cast<ReplacedNode&>(node).object, &object);
    if (old != &object) old->Release();
}

}  // namespace engine::runtime
