#include "engine/compiler/builders/declaration_builders.h"

#include "engine/compiler/builders/constant_folding.h"
#include "engine/compiler/builders/reference_builders.h"
#include "engine/compiler/builders/type_builders.h"

namespace engine::compiler {
namespace {

/// The scope of a constant or a type, which cannot be STATIC.
DeclScope UnitLevelScope(const ParseState& state, SourceOffset offset, EngineError ifStatic) {
    const DeclScope written = state.context.DeclarationScope();
    if (written == DeclScope::Static) FailAt(offset, ifStatic);
    return written == DeclScope::None ? DeclScope::Private : written;
}

ItemRole DeclaredRole(const ParseState& state, const WrittenVariable& written) {
    switch (written.sigil) {
        case Sigil::Global: return ItemRole::Global;
        case Sigil::Local:
            if (!state.scopes.CurrentProc()) FailAt(written.offset, EngineError::Syntax);
            return ItemRole::Local;
        default: return state.scopes.CurrentDefinition() ? ItemRole::Local : ItemRole::Global;
    }
}

AstLibrary* FindOrFileLibrary(ParseState& state, SourceOffset offset, AstConstant& nameConstant) {
    const CountedString* name = EvalConstString(state, nameConstant);
    AstLibrary* library = state.tree.Scope().FindLibraryRecord(name->View());
    if (!library) {
        library = state.tree.NewAstNode<AstLibrary>(offset);
        library->name = name;
        state.tree.Scope().FileLibrary(*library);
    }
    return library;
}

void FileNewVariable(ParseState& state, SourceOffset offset, AstItem& variable) {
    const auto search =
        variable.role == ItemRole::Global ? VariableSearch::Module : VariableSearch::Procedure;
    if (state.scopes.FindVariable(variable.name, search)) {
        FailAt(offset, EngineError::DuplicateVariableDefinition);
    }
    state.scopes.FileVariable(variable);
}

void SetUntypedValue(AstConst& constant, AstExpr* value) {
    const bool isList = !value->IsConstant();
    if (isList && constant.scope != DeclScope::Private)
        FailAt(constant.offset, EngineError::PublicArrayConstant);
    constant.type = isList ? CompileType::Of(TypeCode::AssocArray) : value->type;
    constant.value = value;
}

void SetTypedValue(ParseState& state, AstConst& constant, const CompileType& type, AstExpr* value) {
    if (!value->IsConstant()) FailAt(constant.offset, EngineError::TypedArrayConstant);
    if (!IsConstantType(type)) FailAt(constant.offset, EngineError::BadConstantType);
    constant.type = type;

    if (type.code == kFunctionType) {
        if (constant.scope != DeclScope::Private)
            FailAt(constant.offset, EngineError::PublicFunctionNameConstant);
        constant.value = MakeNameRefFromConstant(state, value->As<AstConstant>());
    } else {
        state.BlameAt(constant.offset);
        FoldConversion(value->As<AstConstant>(), type);
        constant.value = value;
    }
}

}  // namespace

AstDimension* MakeDimension(ParseState& state, SourceOffset offset, AstConstant* lower, AstConstant* upper) {
    auto* dimension = state.tree.NewAstNode<AstDimension>(offset);
    dimension->lower = lower ? EvalConstIntNode(state, *lower) : state.options.arrayBase;
    dimension->upper = EvalConstIntNode(state, *upper);
    if (dimension->lower > dimension->upper) FailAt(offset, EngineError::BadArrayBounds);
    return dimension;
}

AstNode* MakeVariableItem(ParseState& state, const WrittenVariable& written,
                          const AstList<AstDimension>& dimensions, const CompileType& type) {
    AstItem* variable = state.tree.NewItem(written.offset, written.name, DeclaredRole(state, written));

    const DeclScope scope = state.context.DeclarationScope();
    if (scope == DeclScope::Static) {
        if (variable->role == ItemRole::Global) FailAt(written.offset, EngineError::StaticGlobal);
        variable->scope = scope;
    } else if (scope != DeclScope::None) {
        FailAt(written.offset, EngineError::ScopeOnVariable);
    }

    variable->type = StorageType(written.offset, type);
    variable->plainName = written.sigil == Sigil::None;
    variable->isArray = !dimensions.empty();
    variable->dimensions = dimensions;
    return variable;
}

void FileDeclarations(ParseState& state, SourceOffset offset, AstConstant* libraryName,
                      const DeclaredItems& items) {
    AstLibrary* library = libraryName ? FindOrFileLibrary(state, offset, *libraryName) : nullptr;

    for (DeclaredItems pending = items; AstNode* item = pending.PopFront();) {
        if (item->kind == AST_PROC_DECL) {
            item->As<AstProcDecl>().library = library;
            state.tree.Scope().FileDeclaration(item->As<AstProcDecl>());
        } else {
            FileNewVariable(state, offset, item->As<AstItem>());
        }
    }
}

AstExpr* RequireConstantOrList(SourceOffset offset, AstExpr* value) {
    if (!IsConstantOrConstantList(*value)) FailAt(offset, EngineError::NotConstant);
    return value;
}

void DeclareConstant(ParseState& state, SourceOffset offset, const AstName& name, const CompileType& type,
                     AstExpr* value) {
    if (UnitScope::FindConstant(name)) FailAt(offset, EngineError::DuplicateConstant);

    auto* constant = state.tree.NewAstNode<AstConst>(offset);
    constant->name = name;
    constant->scope = UnitLevelScope(state, offset, EngineError::StaticConstant);
    if (type.code == kNoType.code) {
        SetUntypedValue(*constant, value);
    } else {
        SetTypedValue(state, *constant, type, value);
    }
    state.tree.Scope().FileConstant(*constant);
}

AstTypeMember* MakeTypeMember(ParseState& state, SourceOffset offset, bool byRef, const AstName& name,
                              const AstList<AstDimension>& dimensions, const CompileType& type) {
    auto* member = state.tree.NewAstNode<AstTypeMember>(offset);
    member->name = name;
    member->type = StorageType(offset, type);
    member->type.byRef = byRef;
    member->dimensions = dimensions;
    return member;
}

AstList<AstTypeMember> AddTypeMember(ParseState& state, AstList<AstTypeMember> members,
                                     AstTypeMember* member) {
    members.Append(member);
    if (!state.uniqueKeys.Add(members.first, member->name))
        FailAt(member->offset, EngineError::DuplicateField);
    return members;
}

void DeclareType(ParseState& state, SourceOffset offset, const AstName& name, std::int32_t alignment,
                 const AstList<AstTypeMember>& members) {
    if (UnitScope::FindType(name)) FailAt(offset, EngineError::DuplicateType);

    auto* type = state.tree.NewAstNode<AstType>(offset);
    type->name = name;
    type->scope = UnitLevelScope(state, offset, EngineError::StaticType);
    type->alignment = alignment;
    type->members = members;
    state.tree.Scope().FileType(*type);
}

void IncludeDeclarations(ParseState& state, SourceOffset offset, AstConstant* projectName) {
    const CountedString* project = EvalConstString(state, *projectName);
    if (project->IsEmpty()) return;

    auto* include = state.tree.NewAstNode<AstInclude>(offset);
    include->project = project;
    state.tree.Root().includes.PushFront(include);

    state.BlameAt(offset);
    state.environment.IncludeProject(state.context, *project);
    state.StopOnRecordedError();
}

}  // namespace engine::compiler
