// Stepping over compiled nodes without running them.
#pragma once

#include <cstdint>

#include "engine/compiler/code/node_catalogue.h"

namespace engine::compiler {

/// The bytes of the node itself, statement or expression, without its operands; a Replaced node covers what
/// it replaced. A kind that does not exist is an internal error.
std::uint32_t NodeSize(const Node& node);

/// The next node in storage order: the node's first operand when it has one.
inline const Node* NextNodeAddress(const Node& node) {
    return NodeAtOffset(node, NodeSize(node));
}

/// The end of an expression, a case item or a keyed entry, with everything nested in it.
const Node* SkipNode(const Node& node);

/// The argument list of a call, or of a bare ArgumentList; null for any other node.
const ArgumentListNode* ArgumentListOf(const Node& node);

/// Releases what the linked nodes own, from `last` (which may be null) back to `stop`, inclusive.
void ReleaseNodeObjects(LinkedNode* last, const Node& stop) noexcept;

}  // namespace engine::compiler
