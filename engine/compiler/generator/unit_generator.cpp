#include "engine/compiler/generator/unit_generator.h"

#include "engine/compiler/generator/constants.h"
#include "engine/compiler/generator/declared_types.h"
#include "engine/compiler/generator/expression_generator.h"
#include "engine/compiler/generator/statement_generator.h"
#include "engine/values/errors/current_error.h"
#include "engine/values/errors/error_place.h"

namespace engine::compiler {
namespace {

/// Calls `declare` with each variable and its type, in declaration order. An untyped variable that the code
/// uses is left to be entered by its first use.
template <class Declare>
void DeclareVariables(GeneratorContext& context, const AstList<AstItem>& newestFirst, Declare declare) {
    for (const AstItem* item : newestFirst.Reversed()) {
        context.SetPosition(item->offset);
        const TypeDescriptor* type = MapDeclaredType(context, item->type, item->dimensions);
        if (type || !item->referenced) declare(*item, type);
    }
}

/// One byte for each parameter up to the last that is declared AS EXPRESSION.
std::vector<std::uint8_t> ParameterFlagsOf(const AstProc& procedure) {
    std::vector<std::uint8_t> flags;
    std::size_t position = 0;
    for (const AstItem& parameter : procedure.parameters) {
        ++position;
        if (parameter.type.code != TypeCode::Expression) continue;
        flags.resize(position);
        flags.back() = ParameterRecord::kDeferred;
    }
    if (procedure.hasEllipsis && !flags.empty() && flags.size() == position) {
        flags.back() |= ParameterRecord::kRestDeferred;
    }
    return flags;
}

ProcedureFlags SignatureFlagsOf(const AstProc& procedure) {
    ProcedureFlags flags = 0;
    if (procedure.hasEllipsis) flags |= kVariadic;
    if (procedure.scope == DeclScope::Public) flags |= kPublicProcedure;
    if (procedure.procKind == ProcKind::Text) flags |= kTextProcedure;
    return flags;
}

ProcedureFlags SpecialMarkOf(const AstUnit& unit, const AstProc& procedure) {
    if (&procedure == unit.methodOrEvent) return kMethodOrEventMark;
    if (&procedure == unit.getProperty) return kGetPropertyMark;
    if (&procedure == unit.setProperty) return kSetPropertyMark;
    if (&procedure == unit.letProperty) return kLetPropertyMark;
    return 0;
}

void RequireSpecialProcedure(CodeOwner& owner) {
    const SpecialProcedureSlots* slots = owner.GetSpecialProcedureSlots();
    if (!slots || !slots->IsEmpty() || !checkMethodUndefined) return;
    StartErrorReport(EngineError::UndefinedMethod);
    SetErrorPlaceFromModule(CurrentError(), {0, 0}, &owner);
    throw &CurrentError();  // As it is: the fault lies on no line, and a rethrow would give it one.
}

const Node* GenerateFragment(GeneratorContext& context, const AstExpr* expression) {
    if (!expression) return nullptr;
    GenerateExpression(context, *expression);
    return context.TakeCodeChunk();
}

const Node* GenerateModuleBody(GeneratorContext& context, const AstProc* body) {
    context.procedureFlags = 0;
    if (!body || body->body.empty()) return nullptr;
    context.BeginProcedureCode(body->offset);
    context.borrowsFrame = context.Storage().nested;
    GenerateProcedureBody(context, *body);
    return &context.CloseProcedureSorted();
}

}  // namespace

const Node* GenerateUnitCode(GeneratorContext& context, const AstUnit& unit) {
    if (context.Owner().IsFragment()) return GenerateFragment(context, unit.expression);

    GenerateTypes(context, unit.types);
    DeclareVariables(context, unit.variables, [&](const AstItem& variable, const TypeDescriptor* type) {
        context.DeclareModuleVariable(variable.name.text, type);
        EngineOptionWord() |= kOptionDeclaredVariables;
    });
    context.borrowsFrame = false;
    GenerateModuleConstants(context, unit.constants);

    // The list is newest first and each header goes to the front of the chain, which so ends in source order.
    for (const AstProc& procedure : unit.procedures) {
        if (&procedure == unit.implicitProcedure) continue;
        GenerateProcedure(context, procedure, SpecialMarkOf(unit, procedure));
    }
    RequireSpecialProcedure(context.Owner());
    return GenerateModuleBody(context, unit.implicitProcedure);
}

const ProcedureHeader& GenerateProcedure(GeneratorContext& context, const AstProc& procedure,
                                         ProcedureFlags mark) {
    const TypeDescriptor* resultType =
        procedure.result ? MapDeclaredType(context, procedure.result->type) : nullptr;
    const auto header = context.EmitProcedureHeader(procedure.offset, procedure.name.text, resultType,
                                                    procedure.parameters.size(), ParameterFlagsOf(procedure));
    context.procedureFlags = SignatureFlagsOf(procedure) | mark;
    if (resultType) context.procedureFlags |= kTypedResult;

    for (const AstItem& parameter : procedure.parameters) {
        const TypeDescriptor* type = MapParameterType(context, parameter);
        if (type) context.procedureFlags |= kTypedParameters;
        context.DeclareVariable(context.Scope()->parameters, parameter.name.text, type);
    }

    GenerateProcedureBody(context, procedure);
    header->flags = context.procedureFlags;
    return As<ProcedureHeader>(context.CloseProcedure());
}

void GenerateProcedureBody(GeneratorContext& context, const AstProc& procedure) {
    VariableScope& scope = *context.Scope();
    DeclareVariables(context, procedure.locals, [&](const AstItem& local, const TypeDescriptor* type) {
        const bool isStatic = local.scope == DeclScope::Static && !context.borrowsFrame;
        context.DeclareVariable(isStatic ? scope.statics : scope.locals, local.name.text, type);
        if (type) context.procedureFlags |= isStatic ? kTypedStatics | kInitializeStatics : kTypedLocals;
    });
    GenerateStatements(context, procedure.body);
    context.EmitEndMarker(procedure.endOffset);
}

}  // namespace engine::compiler
