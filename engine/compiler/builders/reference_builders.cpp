/*
 * Builds the nodes for variables, names, objects and the postfixes after them. A bare name is
 * tried as a constant, then as a variable, and otherwise becomes a procedure call, typed Variant
 * unless a known procedure says more. Postfix nodes start without the value they apply to;
 * ChainPostfix works from left to right and either links each one to the value so far or moves its
 * arguments into that value. Because nodes are changed in place, a postfix can be applied only
 * once. Looking up a variable also marks it as referenced and may declare it.
 */
#include "engine/compiler/builders/reference_builders.h"

#include "engine/compiler/builders/constant_folding.h"
#include "engine/compiler/builders/expression_builders.h"
#include "engine/compiler/syntax/clone_expr.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/text/name_hash.h"

namespace engine::compiler {
namespace {

constexpr CompileType kVariantType = CompileType::Of(TypeCode::Variant);

// A sigil narrows the search to one scope, while a bare name is sought in all of them.
VariableSearch SearchFor(Sigil sigil) {
    switch (sigil) {
        case Sigil::Local: return VariableSearch::Procedure;
        case Sigil::Global: return VariableSearch::Module;
        default: return VariableSearch::Everywhere;
    }
}

// The reference takes the type that the item has at this moment.
AstExpr* NewVariableRef(ParseState& state, SourceOffset offset, AstItem& item) {
    auto* variable = state.tree.NewAstNode<AstVariable>(offset);
    variable->item = &item;
    variable->type = item.type;
    return variable;
}

AstCall* NewCall(ParseState& state, SourceOffset offset, ExprKind form) {
    auto* call = state.tree.NewAstNode<AstCall>(offset);
    call->exprKind = form;
    call->type = kVariantType;
    return call;
}

AstExpr* UseConstant(ParseState& state, SourceOffset offset, const AstConst& constant) {
    // A constant that stands for a call becomes a new reference by name at the place of use,
    // without arguments, so that an argument list after it can still complete it.
    if (constant.value->IsCall()) return MakeNameRef(state, offset, constant.value->As<AstCall>().name);
    // Each use gets its own copy, since a literal can be used up by its consumer, as in
    // NameFromConstant.
    if (constant.value->IsConstant())
        return CopyConstant(state.tree, offset, constant.value->As<AstConstant>());

    // What remains is an array, which is referred to by name and not copied into each use.
    auto* array = state.tree.NewAstNode<AstConstantArray>(offset);
    array->name = constant.name;
    array->type = constant.type;
    return array;
}

AstName NameFromConstant(ParseState& state, AstConstant& constant) {
    return state.tree.MakeName(EvalConstString(state, constant)->View());
}

bool IsFunctionValue(const AstExpr& value) {
    return value.type.code == kFunctionType;
}

/// An argument list subscripts a variable or completes a call, when those have none yet. After that it
/// calls a function value and subscripts any other.
AstExpr* ApplyArguments(ParseState& state, AstExpr* value, AstSubscripted& postfix) {
    if (value->exprKind == ExprKind::Variable) {
        auto& variable = value->As<AstVariable>();
        // An array variable takes its first list as subscripts even if its type is a function; a
        // plain function variable is called instead. For an array x of functions, x(1)(2) first
        // subscripts x and then calls the element.
        if (!variable.hasSubscripts && (variable.item->isArray || !IsFunctionValue(variable))) {
            variable.hasSubscripts = true;
            variable.subscripts = postfix.subscripts;
            return value;
        }
    }

    // A call made from a bare name has no arguments yet, so the first list completes it. In
    // f(1)(2) the second list finds the call complete, and calls the result if that is a function
    // value or else subscripts it.
    const bool awaitsArguments = value->IsCall() && !value->As<AstCall>().hasArguments;
    if (!awaitsArguments && !IsFunctionValue(*value)) {
        postfix.target = value;
        return &postfix;
    }

    AstCall* call = awaitsArguments ? &value->As<AstCall>() : MakeValueCall(state, postfix.offset, value);
    // Set even for an empty list, so that in f()(1) the second list is not taken for the arguments
    // of f.
    call->hasArguments = true;
    call->arguments = postfix.subscripts;
    return call;
}

AstExpr* ApplyMember(AstExpr* value, AstCall& member) {
    // A member of a named object takes over the object's description, and the object node itself
    // is dropped. Computed members, and members of an object of form Nothing, keep the value as
    // their operand.
    const bool ofNamedObject = member.exprKind == ExprKind::ValueMember &&
                               value->exprKind == ExprKind::Object &&
                               value->As<AstObject>().object.form != ObjectForm::Nothing;
    if (ofNamedObject) {
        member.exprKind = ExprKind::ObjectMember;
        member.object = value->As<AstObject>().object;
    } else {
        member.operand = value;
    }
    return &member;
}

AstExpr* ApplyPostfix(ParseState& state, AstExpr* value, AstExpr& postfix) {
    switch (postfix.exprKind) {
        case ExprKind::BracketMember: postfix.As<AstBracketMember>().object = value; return &postfix;
        case ExprKind::Subscripted: return ApplyArguments(state, value, postfix.As<AstSubscripted>());
        // Whatever is neither a bracketed name nor an argument list must be a call node from
        // MakeMember or MakeComputedMember.
        default: return ApplyMember(value, postfix.As<AstCall>());
    }
}

}  // namespace

// The unit's own constants hide those of type libraries, which are asked only when the unit has
// none of that name.
const AstConst* FindConstant(ParseState& state, SourceOffset offset, const AstName& name) {
    if (const AstConst* own = UnitScope::FindConstant(name)) return own;

    state.BlameAt(offset);
    ValueHolder value;
    const bool found = state.environment.LookupTypeLibConstant(state.context, name, value);
    // Has to come before `found` is tested, or an error during the lookup would pass for a name
    // that does not exist.
    state.StopOnRecordedError();
    if (!found) return nullptr;

    AstConstant* literal = MakeNil(state, offset);
    MoveValue(literal->value, value);
    // The type is read from the literal because the value has been moved there.
    literal->type = CompileType::Of(literal->value.Code());

    auto* constant = state.tree.NewAstNode<AstConst>(offset);
    constant->name = name;
    constant->type = literal->type;
    constant->value = literal;
    return constant;
}

AstItem& UseVariable(ParseState& state, const WrittenVariable& written) {
    AstItem* item = state.scopes.FindVariable(written.name, SearchFor(written.sigil));
    if (!item) {
        if (state.options.explicitDeclarations) FailAt(written.offset, EngineError::UndefinedVariable);
        // Only the global sigil makes a global; a name with the local sigil or none is declared as
        // a local.
        const ItemRole role = written.sigil == Sigil::Global ? ItemRole::Global : ItemRole::Local;
        item = state.scopes.DeclareImplicitVariable(written.offset, written.name, role);
    }
    item->referenced = true;
    return *item;
}

AstExpr* MakeVariableRef(ParseState& state, const WrittenVariable& written) {
    return NewVariableRef(state, written.offset, UseVariable(state, written));
}

AstExpr* MakeResultRef(ParseState& state, SourceOffset offset) {
    AstItem* result = state.scopes.CurrentProc()->result;
    if (!result) FailAt(offset, EngineError::SubroutineResultValue);
    result->referenced = true;
    return NewVariableRef(state, offset, *result);
}

AstExpr* MakeNameRef(ParseState& state, SourceOffset offset, const AstName& name) {
    AstCall* call = NewCall(state, offset, ExprKind::ProcedureCall);
    call->name = name;
    // Only a procedure known by now gives the call its type. For an unknown name or a Sub, which
    // has no result, the type stays Variant.
    const AstProc* procedure = UnitScope::LookupProcedure(name);
    if (procedure && procedure->result) call->type = procedure->result->type;
    return call;
}

AstExpr* MakeNameRefFromConstant(ParseState& state, AstConstant& constant) {
    return MakeNameRef(state, constant.offset, NameFromConstant(state, constant));
}

// The order matters: a constant hides a variable of the same name, and a variable hides a
// procedure.
AstExpr* ResolveIdentifier(ParseState& state, SourceOffset offset, const AstName& name) {
    if (const AstConst* constant = FindConstant(state, offset, name))
        return UseConstant(state, offset, *constant);

    const AstItem* variable = state.scopes.FindVariable(name, VariableSearch::Everywhere);
    // A variable that was declared with a sigil is not reached by its bare name, which then means
    // a procedure. MakeVariableRef repeats the search so that the variable is marked as
    // referenced.
    if (variable && variable->plainName) return MakeVariableRef(state, {offset, Sigil::None, name});
    return MakeNameRef(state, offset, name);
}

AstObject* MakeObject(ParseState& state, SourceOffset offset, ObjectForm form) {
    auto* node = state.tree.NewAstNode<AstObject>(offset);
    node->object.form = form;
    return node;
}

AstExpr* MakeRegisteredObject(ParseState& state, const TokenValue& name) {
    AstObject* node =
        MakeObject(state, name.offset, name.unitObject ? ObjectForm::UnitRegistered : ObjectForm::Registered);
    node->object.name = name.name;
    node->object.hash = name.name.Hash();
    return node;
}

AstExpr* MakeWithObject(ParseState& state, SourceOffset offset, int withLevel) {
    AstObject* node = MakeObject(state, offset, ObjectForm::With);
    // Counts outwards from the innermost WITH. With three open, level 3 gives depth 0 and level 1
    // gives depth 2.
    node->object.withDepth = state.scopes.WithLevel() - withLevel;
    return node;
}

AstExpr* MakeWithMember(ParseState& state, SourceOffset offset, AstExpr* member) {
    const int innermost = state.scopes.WithLevel();
    if (innermost == 0) FailAt(offset, EngineError::NoEnclosingWith);
    return ApplyMember(MakeWithObject(state, offset, innermost), member->As<AstCall>());
}

// Collects the later segments, each with a separator before it. For segments a, b and c the tail
// holds b and c, and MakeObjectPath puts a in front.
void AddPathSegment(ParseState& state, const AstName& segment) {
    state.pathTail += kNameSeparator;
    state.pathTail += segment.text->View();
}

AstExpr* MakeObjectPath(ParseState& state, SourceOffset offset, const AstName& firstSegment) {
    AstObject* node = MakeObject(state, offset, ObjectForm::Path);
    node->object.name = state.tree.MakeName(std::wstring{firstSegment.text->View()} + state.pathTail);
    // The hash covers the first segment only, while the name holds the whole path.
    node->object.hash = firstSegment.Hash();
    return node;
}

AstCellReference* MakeCellReference(ParseState& state, SourceOffset offset, const CountedString* sheetName,
                                    const CountedString* secondSheetName) {
    auto* cell = state.tree.NewAstNode<AstCellReference>(offset);
    cell->type = CompileType::Of(TypeCode::NamedObject);
    cell->sheetName = sheetName;
    cell->secondSheetName = secondSheetName;
    return cell;
}

AstExpr* MakeBracketMember(ParseState& state, const TokenValue& name) {
    auto* member = state.tree.NewAstNode<AstBracketMember>(name.offset);
    member->name = name.text;
    return member;
}

// The target stays unset until ApplyArguments links it. If the list goes to a variable or a call
// instead, this node is not used further.
AstExpr* MakeArgumentPostfix(ParseState& state, SourceOffset offset, const ExprList& arguments) {
    auto* postfix = state.tree.NewAstNode<AstSubscripted>(offset);
    postfix->type = kVariantType;
    postfix->subscripts = arguments;
    return postfix;
}

AstExpr* MakeMember(ParseState& state, SourceOffset offset, const AstName& name) {
    AstCall* member = NewCall(state, offset, ExprKind::ValueMember);
    member->name = name;
    return member;
}

AstExpr* MakeComputedMember(ParseState& state, SourceOffset offset, AstExpr* name) {
    // A constant name is as good as a written one, so it makes an ordinary member, which
    // ApplyMember can still bind to a named object.
    if (name->IsConstant())
        return MakeMember(state, offset, NameFromConstant(state, name->As<AstConstant>()));

    AstCall* member = NewCall(state, offset, ExprKind::ComputedMember);
    member->memberName = name;
    return member;
}

// In f(1).b the list first completes the call f, and the member then takes that call as its
// operand. With no postfixes the primary comes back unchanged.
AstExpr* ChainPostfix(ParseState& state, AstExpr* primary, ExprList postfixes) {
    AstExpr* value = primary;
    while (AstExpr* postfix = postfixes.PopFront()) value = ApplyPostfix(state, value, *postfix);
    return value;
}

AstCall* MakeValueCall(ParseState& state, SourceOffset offset, AstExpr* callee) {
    AstCall* call = NewCall(state, offset, ExprKind::ValueCall);
    call->operand = callee;
    return call;
}

ExprList AddArgument(ParseState& state, ExprList arguments, SourceOffset commaOffset, AstExpr* argument) {
    // An empty list means that nothing stood before the first comma. So (,2) becomes nil and 2,
    // and (1,) becomes 1 and nil.
    if (arguments.empty()) arguments.Append(MakeNil(state, commaOffset));
    arguments.Append(argument ? argument : MakeNil(state, commaOffset));
    return arguments;
}

}  // namespace engine::compiler
