#include "engine/compiler/syntax/scopes.h"

namespace engine::compiler {

void Scopes::EnterProcedure(AstProc& definition) {
    definition_ = &definition;
    for (AstItem& parameter : definition.parameters) parameter.name.symbol->parameter = &parameter;
}

void Scopes::LeaveProcedure() {
    for (AstItem& parameter : definition_->parameters) parameter.name.symbol->parameter = nullptr;
    for (AstItem& local : definition_->locals) local.name.symbol->local = nullptr;
    definition_ = nullptr;
}

bool Scopes::IsOwnResultName(const AstName& name) const {
    return definition_ && definition_->result && definition_->name.Matches(name);
}

AstItem* Scopes::FindVariable(const AstName& name, VariableSearch search) const {
    const Symbol& symbol = *name.symbol;
    if (search != VariableSearch::Module) {
        if (AstItem* local = definition_ ? symbol.local : symbol.mainLocal) return local;
        if (symbol.parameter) return symbol.parameter;
    }
    return search == VariableSearch::Procedure ? nullptr : symbol.moduleVariable;
}

void Scopes::FileVariable(AstItem& variable) {
    if (variable.role == ItemRole::Global) {
        tree_.Scope().FileVariable(variable);
    } else if (AstProc* procedure = CurrentProc()) {
        procedure->locals.PushFront(&variable);
        Symbol& symbol = *variable.name.symbol;
        (definition_ ? symbol.local : symbol.mainLocal) = &variable;
    }
}

AstItem* Scopes::DeclareImplicitVariable(SourceOffset offset, const AstName& name, ItemRole role) {
    AstItem* variable = tree_.NewItem(offset, name, role);
    FileVariable(*variable);
    return variable;
}

void Scopes::PushWithName(const AstName& name) {
    withNames_.push_back(name.symbol);
    if (name) name.symbol->withLevel = WithLevel();
}

void Scopes::PopWithName() {
    if (Symbol* symbol = withNames_.back()) symbol->withLevel = 0;
    withNames_.pop_back();
}

}  // namespace engine::compiler
