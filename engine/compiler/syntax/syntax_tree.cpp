#include "engine/compiler/syntax/syntax_tree.h"

#include <algorithm>

#include "engine/values/numbers/decimal.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/text/arena_text.h"
#include "engine/values/text/name_hash.h"

namespace engine::compiler {
namespace {

constexpr std::size_t kInitialSymbolSlots = 64;

/// HashName gives names such as v1, v2, ... only a few different values, so the table has a key of its own.
std::uint32_t SymbolKey(std::wstring_view folded) {
    return static_cast<std::uint32_t>(std::hash<std::wstring_view>{}(folded));
}

}  // namespace

SyntaxTree::SyntaxTree() : symbols_(kInitialSymbolSlots) {
    root_.kind = AST_UNIT;
}

SyntaxTree::~SyntaxTree() {
    FreeAllNodes();
}

AstItem* SyntaxTree::NewItem(SourceOffset offset, const AstName& name, ItemRole role) {
    auto* item = NewAstNode<AstItem>(offset);
    item->name = name;
    item->role = role;
    item->type = CompileType::Of(TypeCode::Variant);
    item->scope = DeclScope::Private;
    return item;
}

void SyntaxTree::AdoptConstant(AstConstant& constant) {
    constant.type = CompileType::Of(TypeCode::Nil);
    constant.olderConstant = std::exchange(newestConstant_, &constant);
}

void SyntaxTree::FreeAstNode(AstConstant& constant) noexcept {
    ClearValue(constant.value);
    constant.kind = AST_FREE;
}

void SyntaxTree::FreeAllNodes() noexcept {
    for (; newestConstant_; newestConstant_ = newestConstant_->olderConstant) FreeAstNode(*newestConstant_);
    arena_.Clear();
}

const CountedString* SyntaxTree::TextAlloc(std::wstring_view units) {
    CountedString* text = ArenaAllocCountedText(arena_, units.size() + 1);
    *std::ranges::copy(units, text->Units()).out = L'\0';
    return text;
}

const DecimalValue* SyntaxTree::KeepDecimal(const DecimalValue& decimal) {
    return ArenaNew<DecimalValue>(arena_, decimal);
}

AstName SyntaxTree::MakeName(std::wstring_view written) {
    return {TextAlloc(written), &InternSymbol(FoldedName{written}.View())};
}

Symbol& SyntaxTree::InternSymbol(std::wstring_view folded) {
    if (2 * symbolCount_ >= symbols_.size()) GrowSymbolTable();

    const std::uint32_t key = SymbolKey(folded);
    const std::size_t mask = symbols_.size() - 1;
    std::size_t index = key & mask;
    for (; symbols_[index].symbol; index = (index + 1) & mask) {
        const SymbolSlot& slot = symbols_[index];
        if (slot.key == key && slot.symbol->folded->View() == folded) return *slot.symbol;
    }

    const CountedString* text = TextAlloc(folded);
    symbols_[index] = {key, ArenaNew<Symbol>(arena_, text, HashName(text->Units()))};
    ++symbolCount_;
    return *symbols_[index].symbol;
}

void SyntaxTree::GrowSymbolTable() {
    std::vector<SymbolSlot> grown(2 * symbols_.size());
    const std::size_t mask = grown.size() - 1;
    for (const SymbolSlot& slot : symbols_) {
        if (!slot.symbol) continue;
        std::size_t index = slot.key & mask;
        while (grown[index].symbol) index = (index + 1) & mask;
        grown[index] = slot;
    }
    symbols_ = std::move(grown);
}

}  // namespace engine::compiler
