// Compiled code is a tree laid out flat, in prefix order: a node's fixed words come first and its operands
// follow it, so the first operand of any node lies right behind it. Links inside the code are byte offsets
// from the node that holds them, which lets code move while it is being emitted.
//
// The structs in this folder are those words exactly. A reader looks at a node's kind and casts it with As;
// everything is inline, and costs what the bare pointer arithmetic would. Finished code is const, except for
// the few `mutable` words in which the run time caches what it has looked up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/compiler/code/node_kind.h"
#include "engine/values/source/node_word.h"

namespace engine::compiler {

/// The node in the layout of its kind; const when the node is.
template <class Layout, class AnyNode>
auto& As(AnyNode& node) {
    return static_cast<std::conditional_t<std::is_const_v<AnyNode>, const Layout, Layout>&>(node);
}

/// The node that lies `bytes` from another.
inline const Node* NodeAtOffset(const Node& from, std::ptrdiff_t bytes) {
    return reinterpret_cast<const Node*>(reinterpret_cast<const std::byte*>(&from) + bytes);
}

inline std::ptrdiff_t BytesBetween(const Node& from, const Node& to) {
    return reinterpret_cast<const std::byte*>(&to) - reinterpret_cast<const std::byte*>(&from);
}

/// What follows the fixed words of a layout: its first operand, or the next node when it has none.
template <class Layout>
const Node* Behind(const Layout& node) {
    return NodeAtOffset(node, sizeof(Layout));
}

/// The items that follow the fixed words of a layout of variable size.
template <class Item, class Layout>
auto* ItemsBehind(Layout& node) {
    return reinterpret_cast<std::conditional_t<std::is_const_v<Layout>, const Item, Item>*>(&node + 1);
}

/// A node that knows where its whole construct ends. It is the full layout of the kinds that need no more:
///
///   Assign, SetAssign   the value, then targets up to End()
///   DoLoop              the body
///   ForEach             the collection, the loop variable, the body
///   With                the object, the body; a LineMarker for END WITH stands at End()
///   IfBranch            the condition, the body
///   Raise               the error, unless Behind() is End()
///   Resize              ResizeItems
///   And, Or             two operands
///   CaseRange           the lower bound, the upper bound
struct SpanNode : Node {
    std::uint32_t end;

    const Node* End() const { return NodeAtOffset(*this, end); }
};
static_assert(sizeof(SpanNode) == 8);

}  // namespace engine::compiler
