// The result of one parse, and the owner of everything in it. Nodes, symbols and texts are carved from one
// arena and go together with the tree, however far it was built; the only things that need more than that
// are the values of constants, which the tree keeps on a chain of their own.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/compiler/syntax/declarations.h"
#include "engine/compiler/syntax/statements.h"
#include "engine/compiler/syntax/unit_scope.h"
#include "engine/values/memory/arena.h"
#include "engine/values/source/line_start_table.h"

namespace engine::compiler {

class SyntaxTree {
public:
    SyntaxTree();
    SyntaxTree(const SyntaxTree&) = delete;
    SyntaxTree& operator=(const SyntaxTree&) = delete;
    ~SyntaxTree();

    AstUnit& Root() { return root_; }
    const AstUnit& Root() const { return root_; }
    UnitScope& Scope() { return scope_; }
    const UnitScope& Scope() const { return scope_; }

    /// A zero-filled node of its struct's kind; a constant starts as nil. Throws the memory exception.
    template <class Node>
    Node* NewAstNode(SourceOffset offset) {
        Node* node = ArenaNew<Node>(arena_);
        node->kind = Node::kKind;
        node->offset = offset;
        if constexpr (std::is_base_of_v<AstExpr, Node>) node->exprKind = Node::kExprKind;
        if constexpr (std::is_same_v<AstConstant, Node>) AdoptConstant(*node);
        return node;
    }

    /// An item that is a private variant until the caller says more.
    AstItem* NewItem(SourceOffset offset, const AstName& name, ItemRole role);

    /// Ends a constant that the tree has no more use for, so that its payload does not wait for the tree.
    static void FreeAstNode(AstConstant& constant) noexcept;

    /// A copy of `units` that lives as long as the tree.
    const CountedString* TextAlloc(std::wstring_view units);

    /// A copy of a literal's digits that lives as long as the tree.
    const DecimalValue* KeepDecimal(const DecimalValue& decimal);

    /// The name that is spelled `written`.
    AstName MakeName(std::wstring_view written);
    /// The symbol of a text that is already folded.
    Symbol& InternSymbol(std::wstring_view folded);

    void SetLineStartTable(LineStartTable table) { lineStarts_ = std::move(table); }
    const LineStartTable& LineStarts() const { return lineStarts_; }
    std::size_t LineStartCount() const { return lineStarts_.size(); }
    LineStartTable TakeLineStartTable() { return std::exchange(lineStarts_, {}); }

private:
    struct SymbolSlot {
        std::uint32_t key = 0;
        Symbol* symbol = nullptr;
    };

    void AdoptConstant(AstConstant& constant);
    void FreeAllNodes() noexcept;
    void GrowSymbolTable();

    Arena arena_;
    AstUnit root_{};
    UnitScope scope_{root_};
    AstConstant* newestConstant_ = nullptr;
    std::vector<SymbolSlot> symbols_;  ///< Open addressing; the size is a power of two.
    std::size_t symbolCount_ = 0;
    LineStartTable lineStarts_;
};

}  // namespace engine::compiler
