// Putting an object in the place of a compiled expression. The Replaced node is written over the head of the
// expression and takes on its whole length, so no other node moves and every offset in the code still holds.
#pragma once

#include "engine/compiler/code/extensions.h"

namespace engine::runtime {

/// The nodes that share one chain of linked nodes: a procedure from its header on, or a fragment's
/// expression.
struct CodeSegment {
    const Node* start = nullptr;
    const Node* end = nullptr;
    compiler::LinkedNode** lastLinkedNode = nullptr;
};

/// Whether the node is an expression in its own right, and with its operands has room for a ReplacedNode.
bool CanBeReplaced(const Node& node);

/// Releases what the expression and its operands own. The new node owns the object.
const compiler::ReplacedNode& ReplaceExpression(const CodeSegment& segment, const Node& expression,
                                                compiler::IReplacement& object);

/// Releases the node's object, unless it is the same.
void ExchangeReplacement(const compiler::ReplacedNode& node, compiler::IReplacement& object);

}  // namespace engine::runtime
