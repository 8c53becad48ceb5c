// Names of the syntax tree. Every distinct folded spelling of one parse is one Symbol, so names compare
// by pointer, and whatever a name is bound to hangs on its symbol: resolving a name never searches.
// Symbols and texts belong to the SyntaxTree.
#pragma once

#include <cstdint>

#include "engine/values/text/string_layout.h"

namespace engine::compiler {

struct AstConst;
struct AstItem;
struct AstProc;
struct AstType;

struct Symbol {
    const CountedString* folded = nullptr;
    std::uint32_t hash = 0;  ///< HashName of the folded text.

    // Bindings for the whole unit, kept by UnitScope.
    AstConst* constant = nullptr;
    AstType* type = nullptr;
    AstProc* definition = nullptr;
    AstProc* declaration = nullptr;
    AstItem* moduleVariable = nullptr;

    // Bindings that last while a procedure or a WITH statement is being parsed.
    AstItem* mainLocal = nullptr;  ///< A local of the unit's nameless procedure.
    AstItem* local = nullptr;
    AstItem* parameter = nullptr;
    int withLevel = 0;
};

/// A name as it was written. AstName{} is the null name, which tests false and matches nothing.
struct AstName {
    const CountedString* text;
    Symbol* symbol;

    explicit operator bool() const { return symbol != nullptr; }
    const CountedString& Folded() const { return *symbol->folded; }
    std::uint32_t Hash() const { return symbol->hash; }
    bool Matches(const AstName& other) const { return symbol != nullptr && symbol == other.symbol; }
};

}  // namespace engine::compiler
