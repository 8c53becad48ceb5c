// The base of the syntax tree. Each kind of node is a struct derived from AstNode (declarations.h,
// statements.h, expressions.h). Nodes, names and texts all belong to their SyntaxTree, so every pointer
// in a node is a plain reference, and a tree of any depth is freed without being walked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::compiler {

/// A position in the source text, in UTF-16 units from its start.
using SourceOffset = std::int32_t;
inline constexpr SourceOffset kNoOffset = -1;

enum AstKind : std::uint8_t {
    AST_FREE = 0,
    AST_UNIT = 1,
    AST_ASSIGN = 3,
    AST_CALL_STMT = 4,
    AST_STOP = 5,
    AST_EXIT = 6,
    AST_CONTINUE = 7,
    AST_RESUME = 8,
    AST_RAISE = 9,
    AST_RESIZE = 10,
    AST_RESIZE_TARGET = 11,
    AST_BOUNDS = 12,
    AST_DO = 13,
    AST_IF = 14,
    AST_SELECT = 15,
    AST_CASE = 16,
    AST_CASE_VALUE = 17,
    AST_FOR = 18,
    AST_FOREACH = 19,
    AST_SCAN = 20,
    AST_WITH = 21,
    AST_TRY = 22,
    AST_PROC = 23,
    AST_PROC_DECL = 24,
    AST_EXCEPTION_CASE = 25,
    AST_ITEM = 26,
    AST_DIMENSION = 27,
    AST_TYPE = 28,
    AST_TYPE_MEMBER = 29,
    AST_CONST = 30,
    AST_INCLUDE = 32,
    AST_LIBRARY = 33,
    AST_EXPR = 34,
};

struct AstNode {
    AstKind kind;
    SourceOffset offset;
    AstNode* next;  ///< The next element of the one list that holds this node.

    /// The node as the struct of its kind.
    template <class Node>
    Node& As() {
        return static_cast<Node&>(*this);
    }
    template <class Node>
    const Node& As() const {
        return static_cast<const Node&>(*this);
    }
};

/// A list linked through AstNode::next. AstList{} is empty.
template <class Node>
struct AstList {
    Node* first;
    Node* last;
    std::uint32_t count;

    struct Iterator {
        Node* node;

        Node& operator*() const { return *node; }
        Iterator& operator++() {
            node = static_cast<Node*>(node->next);
            return *this;
        }
        bool operator==(const Iterator&) const = default;
    };

    Iterator begin() const { return {first}; }
    Iterator end() const { return {nullptr}; }
    bool empty() const { return first == nullptr; }
    std::uint32_t size() const { return count; }

    void Append(Node* node) {
        node->next = nullptr;
        Append(AstList{node, node, 1});
    }

    void Append(const AstList& more) {
        if (more.empty()) return;
        if (empty()) {
            first = more.first;
        } else {
            last->next = more.first;
        }
        last = more.last;
        count += more.count;
    }

    void PushFront(Node* node) {
        node->next = first;
        if (empty()) last = node;
        first = node;
        ++count;
    }

    /// Takes the first node off the list, so that it can join another; null when the list is empty.
    Node* PopFront() {
        Node* node = first;
        if (!node) return nullptr;
        first = static_cast<Node*>(std::exchange(node->next, nullptr));
        if (--count == 0) last = nullptr;
        return node;
    }

    /// The elements from last to first: declaration order, for a list that is kept newest first.
    std::vector<Node*> Reversed() const {
        std::vector<Node*> nodes(count);
        std::size_t index = count;
        for (Node& node : *this) nodes[--index] = &node;
        return nodes;
    }
};

using StatementList = AstList<AstNode>;

}  // namespace engine::compiler
