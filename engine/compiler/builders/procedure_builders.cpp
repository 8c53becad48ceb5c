/*
 * Builds the nodes for a unit's implicit procedure, its procedure definitions, TEXT procedures and
 * declarations, and checks each header. The implicit procedure comes first and stays in the tree's
 * root, where later calls give it statements and an end before FinishUnit files it. For a
 * definition, MakeProcedureNode checks the header and enters the procedure's scope, so that the
 * body is resolved inside it; FinishProcedure attaches the body and leaves the scope again. Both
 * definitions and declarations pass through NewProcedure and SetSignature. Errors go through
 * FailAt, which does not return, so code after a check may rely on it.
 */
#include "engine/compiler/builders/procedure_builders.h"

#include <string_view>
#include <utility>

#include "engine/compiler/builders/constant_folding.h"
#include "engine/compiler/builders/expression_builders.h"
#include "engine/compiler/builders/reference_builders.h"
#include "engine/compiler/builders/statement_builders.h"
#include "engine/compiler/builders/type_builders.h"

namespace engine::compiler {
namespace {

// The pointer to member lets one loop in NoteProperty serve a separate slot of the root for each
// property procedure.
struct PropertyName {
    std::wstring_view folded;
    AstProc* AstUnit::*procedure;
};

// The names are compared exactly with the folded procedure name, so an entry must be spelled in
// folded form or it never matches.
constexpr PropertyName kPropertyNames[] = {
    {L"GETPROPERTY", &AstUnit::getProperty},
    {L"SETPROPERTY", &AstUnit::setProperty},
    {L"LETPROPERTY", &AstUnit::letProperty},
};

bool IsMethodOrEvent(ProcKind kind) {
    return kind == ProcKind::Method || kind == ProcKind::Event;
}

// None means that the source gave no visibility. A bare definition is then public in a
// PublicModule parse and private in any other mode.
DeclScope ScopeOrDefault(const ParseState& state, DeclScope written) {
    if (written != DeclScope::None) return written;
    return state.mode == ParseMode::PublicModule ? DeclScope::Public : DeclScope::Private;
}

// Fills what definitions and declarations have in common before the signature is known. The end
// offset remains kNoOffset until FinishProcedure sets it.
template <class Procedure>
Procedure* NewProcedure(ParseState& state, SourceOffset offset, DeclScope scope, ProcKind kind,
                        const AstName& name) {
    auto* procedure = state.tree.NewAstNode<Procedure>(offset);
    procedure->scope = scope;
    procedure->procKind = kind;
    procedure->name = name;
    procedure->endOffset = kNoOffset;
    return procedure;
}

/// `countsArguments`: calls are to be held to the number of parameters.
void SetSignature(ParseState& state, AstProc& procedure, const Signature& signature, bool countsArguments) {
    procedure.parameters = signature.parameters;
    procedure.parameterCount = static_cast<std::int32_t>(signature.parameters.size());
    procedure.hasEllipsis = signature.hasEllipsis;
    // An ellipsis outranks `countsArguments`. Two parameters give a declared count of 2 when calls
    // are counted, but kAnyArgumentCount with an ellipsis, while parameterCount is 2 in both
    // cases. With neither, the count keeps the value the node was created with.
    if (signature.hasEllipsis) {
        procedure.declaredArgumentCount = AstProc::kAnyArgumentCount;
    } else if (countsArguments) {
        procedure.declaredArgumentCount = procedure.parameterCount;
    }

    // Every kind but Sub gets a result item, an unnamed one if no AS clause supplied it.
    // MakeResultRef depends on this: a null result tells it that the procedure is a Sub.
    if (procedure.procKind != ProcKind::Sub) {
        procedure.result =
            signature.result ? signature.result : state.tree.NewItem(procedure.offset, {}, ItemRole::Result);
    } else if (signature.result) {
        FailAt(procedure.offset, EngineError::SubroutineResultType);
    }
}

void NoteMethodOrEvent(ParseState& state, AstProc& procedure) {
    if (procedure.procKind == ProcKind::Method && state.mode != ParseMode::Method) {
        FailAt(procedure.offset, EngineError::MethodOutsideMethodMacro);
    }
    if (procedure.procKind == ProcKind::Event && state.mode != ParseMode::Event) {
        FailAt(procedure.offset, EngineError::EventOutsideEventMacro);
    }
    if (!procedure.name.Matches(state.modeValue)) FailAt(procedure.offset, EngineError::BadMethodName);
    // The exchange stores this procedure and hands back the earlier one, so a non-null value means
    // that the unit already had its method or event.
    if (std::exchange(state.tree.Root().methodOrEvent, &procedure)) {
        FailAt(procedure.offset, EngineError::DuplicateMethod);
    }
}

// A name that matches no entry is left alone, so a property macro may also hold other procedures.
// A second procedure of a listed name fails.
void NoteProperty(AstUnit& root, AstProc& procedure) {
    for (const PropertyName& property : kPropertyNames) {
        if (procedure.name.Folded().View() != property.folded) continue;
        if (std::exchange(root.*property.procedure, &procedure)) {
            FailAt(procedure.offset, EngineError::DuplicateProperty);
        }
    }
}

/// Two absent items agree.
bool ItemsAgree(const AstItem* a, const AstItem* b) {
    if (!a || !b) return a == b;
    // Names are not compared, so a definition may call its parameters something other than its
    // declaration does.
    return a->isArray == b->isArray && CompareCompileTypes(a->type, b->type) == 0;
}

bool SignaturesAgree(const AstProc& a, const AstProc& b) {
    if (a.scope != b.scope || a.procKind != b.procKind || a.parameterCount != b.parameterCount ||
        a.hasEllipsis != b.hasEllipsis || a.parameters.size() != b.parameters.size()) {
        return false;
    }
    // The sizes were found equal above, so `other` cannot run past the end of b's list.
    auto other = b.parameters.begin();
    for (const AstItem& parameter : a.parameters) {
        if (!ItemsAgree(&parameter, other.node)) return false;
        ++other;
    }
    return ItemsAgree(a.result, b.result);
}

// A name not yet known needs no check. If it is known from a definition, this one is a duplicate;
// if from a declaration, the two signatures must agree.
void MatchDeclaration(AstProc& definition) {
    const AstProc* known = UnitScope::LookupProcedure(definition.name);
    if (!known) return;

    if (known->kind == AST_PROC) FailAt(definition.offset, EngineError::DuplicateFunction);
    if (!SignaturesAgree(definition, *known)) {
        FailAt(definition.offset, IsMethodOrEvent(definition.procKind) ? EngineError::MethodNameClash
                                                                       : EngineError::DefinitionMismatch);
    }
    // Replaces the count from SetSignature. A definition with two parameters that was not to be
    // counted is thus held to 2 if a declaration came first, since declarations always count.
    definition.declaredArgumentCount = known->declaredArgumentCount;
}

}  // namespace

// Must run before the other functions for the main code, which use the root's implicitProcedure
// without a null check.
void BeginImplicitProcedure(ParseState& state, SourceOffset offset, ProcKind kind) {
    auto* procedure = NewProcedure<AstProc>(state, offset, DeclScope::Private, kind, {});
    SetSignature(state, *procedure, {}, false);
    state.tree.Root().implicitProcedure = procedure;
}

// The list must not be empty, because the procedure's offset moves to that of its first statement.
void SetMainStatements(ParseState& state, const StatementList& statements) {
    AstProc& main = *state.tree.Root().implicitProcedure;
    main.body = statements;
    main.offset = statements.first->offset;
}

void SetMainEnd(ParseState& state, SourceOffset offset) {
    state.tree.Root().implicitProcedure->endOffset = offset;
}

void FinishUnit(ParseState& state) {
    state.tree.Scope().FileDefinition(*state.tree.Root().implicitProcedure);
}

// The expression hangs on the root and not in the implicit procedure, which is filed all the same.
void FinishExpressionUnit(ParseState& state, AstExpr* expression) {
    state.tree.Root().expression = expression;
    FinishUnit(state);
}

AstItem* MakeParameter(ParseState& state, bool byRef, const WrittenVariable& written, bool isArray,
                       const CompileType& type) {
    AstItem* parameter = state.tree.NewItem(written.offset, written.name, ItemRole::Parameter);
    parameter->type = TypeOrVariant(type);
    // Has to follow the assignment of the type, which would otherwise overwrite the flag.
    parameter->type.byRef = byRef;
    parameter->plainName = written.sigil == Sigil::None;
    parameter->isArray = isArray;
    return parameter;
}

AstList<AstItem> AddParameter(ParseState& state, AstList<AstItem> parameters, AstItem* parameter) {
    // Appending comes first because the list's head is passed to the duplicate check, and an empty
    // list has no head.
    parameters.Append(parameter);
    if (!state.uniqueKeys.Add(parameters.first, parameter->name)) {
        FailAt(parameter->offset, EngineError::DuplicateParameter);
    }
    return parameters;
}

// Without an AS clause the result stays null, and SetSignature later decides whether the kind
// needs one.
Signature WithResult(ParseState& state, Signature signature, SourceOffset offset, const CompileType& type) {
    if (type.code == kNoType.code) return signature;
    signature.result = state.tree.NewItem(offset, {}, ItemRole::Result);
    signature.result->type = StorageType(offset, type);
    return signature;
}

void CheckVisibility(SourceOffset offset, DeclScope visibility, ProcKind kind) {
    if (IsMethodOrEvent(kind) && visibility != DeclScope::None) FailAt(offset, EngineError::ScopeOnMethod);
}

AstProc* MakeProcedureNode(ParseState& state, SourceOffset offset, DeclScope visibility, ProcKind kind,
                           const AstName& name, const Signature& signature) {
    auto* procedure = NewProcedure<AstProc>(state, offset, ScopeOrDefault(state, visibility), kind, name);
    if (IsMethodOrEvent(kind)) NoteMethodOrEvent(state, *procedure);
    if (state.mode == ParseMode::Property) NoteProperty(state.tree.Root(), *procedure);
    // The signature must be in place before MatchDeclaration compares it and perhaps replaces the
    // argument count. The scope is entered last, once every check on the header has passed.
    SetSignature(state, *procedure, signature, state.options.explicitDeclarations);
    MatchDeclaration(*procedure);
    state.scopes.EnterProcedure(*procedure);
    return procedure;
}

AstProc* FinishProcedure(ParseState& state, AstProc* procedure, const StatementList& body,
                         SourceOffset endOffset, ProcKind endKind) {
    // A definition must be closed by an END of its own kind; a Function ended as a Sub fails at
    // the END.
    if (endKind != procedure->procKind) FailAt(endOffset, EngineError::BadProcedureEnd);
    procedure->body = body;
    procedure->endOffset = endOffset;
    state.scopes.LeaveProcedure();
    return procedure;
}

// The line buffer is shared by all TEXT blocks of the parse, so the lines of an earlier block must
// be dropped here.
void BeginTextBlock(ParseState& state) {
    state.scanner.flags.textBlock = true;
    state.textLines.clear();
}

// No separator is added: "ab" and then "cd" give "abcd", so a line break has to be part of the
// line.
void AddTextLine(ParseState& state, const CountedString& line) {
    state.textLines += line.View();
}

AstProc* MakeTextProcedure(ParseState& state, SourceOffset offset, DeclScope visibility, const AstName& name,
                           SourceOffset endOffset) {
    // Opens the procedure before the body is built, since MakeResultRef takes the result of the
    // current procedure.
    AstProc* procedure = MakeProcedureNode(state, offset, visibility, ProcKind::Text, name, {});
    AstExpr* text = MakeString(state, offset, state.tree.TextAlloc(state.textLines));
    AstNode* assignment =
        MakeAssignOrCall(state, offset, StatementKeyword::Let, MakeResultRef(state, offset), {{}, text});
    return FinishProcedure(state, procedure, ListOf(assignment), endOffset, ProcKind::Text);
}

AstNode* MakeProcedureDeclaration(ParseState& state, SourceOffset offset, ProcKind kind, const AstName& name,
                                  const Signature& signature, AstConstant* alias) {
    const DeclScope scope = state.context.DeclarationScope();
    if (IsMethodOrEvent(kind)) FailAt(offset, EngineError::CannotDeclareMethod);
    if (scope == DeclScope::Static) FailAt(offset, EngineError::StaticProcedureDeclaration);
    // Stricter than for a definition: a declaration may follow neither a declaration nor a
    // definition of the same name.
    if (UnitScope::LookupProcedure(name)) FailAt(offset, EngineError::DuplicateFunctionDeclaration);

    auto* declaration = NewProcedure<AstProcDecl>(state, offset, ScopeOrDefault(state, scope), kind, name);
    SetSignature(state, *declaration, signature, true);
    if (alias) declaration->alias = EvalConstString(state, *alias);
    return declaration;
}

}  // namespace engine::compiler
