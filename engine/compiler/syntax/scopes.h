// The scopes that open and close while a unit is parsed: the current procedure and the WITH statements.
// Opening one binds its names on their symbols and closing it unbinds them, so a lookup is a pointer read.
//
// Procedures do not nest, but definitions may interrupt the unit's implicit procedure, whose locals are
// therefore bound apart and simply not consulted meanwhile. A declaration unit has no procedure at all.
#pragma once

#include <vector>

#include "engine/compiler/syntax/syntax_tree.h"

namespace engine::compiler {

/// Where FindVariable looks: first among the locals, then the parameters, then the module's variables.
enum class VariableSearch { Module = 2, Procedure = 5, Everywhere = 7 };

class Scopes {
public:
    explicit Scopes(SyntaxTree& tree) : tree_(tree) {}

    AstProc* CurrentProc() const { return definition_ ? definition_ : tree_.Root().implicitProcedure; }
    /// The procedure definition being parsed; null at module level.
    AstProc* CurrentDefinition() const { return definition_; }
    void EnterProcedure(AstProc& definition);
    void LeaveProcedure();

    /// Whether the name is that of the FUNCTION, METHOD or EVENT being parsed.
    bool IsOwnResultName(const AstName& name) const;

    AstItem* FindVariable(const AstName& name, VariableSearch search) const;
    /// Files a local with the current procedure, if there is one, and a global with the unit.
    void FileVariable(AstItem& variable);
    /// Declares a variant that its first use has brought into being.
    AstItem* DeclareImplicitVariable(SourceOffset offset, const AstName& name, ItemRole role);

    /// The number of open WITH statements.
    int WithLevel() const { return static_cast<int>(withNames_.size()); }
    /// The level of the open WITH statement of that name, or 0.
    static int FindWithName(const AstName& name) { return name.symbol->withLevel; }
    /// Opens a WITH statement; the name is null when it has none.
    void PushWithName(const AstName& name);
    void PopWithName();

private:
    SyntaxTree& tree_;
    AstProc* definition_ = nullptr;
    std::vector<Symbol*> withNames_;
};

}  // namespace engine::compiler
