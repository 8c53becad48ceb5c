/*
 * Prepares the arguments that TryPreparePlainParameter turns down: each is resolved, converted to
 * the declared type and made to own its value, all within its slot.
 */
#include "engine/runtime/calls/parameters.h"

#include "classlib/scope_exit.h"
#include "engine/runtime/calls/arguments.h"
#include "engine/values/assignment/coercion.h"
#include "engine/values/errors/error_record.h"

namespace engine::runtime {
namespace {

void PrepareParameter(const NameNode& parameter, const ParameterRecord& record, ValueRecord& slot) {
    // A deferred parameter keeps its expression unevaluated.
    if (slot.Is(TypeCode::Expression) && IsDeferredParameter(record, parameter.Position())) return;
    if (slot.Is(TypeCode::Reference) && IsByReference(parameter)) return;

    // Positions count from 0 but errors name arguments from 1, so position 0 is blamed as argument
    // 1.
    const classlib::ScopedValue blamed{CurrentArgumentContext(), {nullptr, parameter.Position() + 1}};
    ResolveValueIfFlagged(slot, kDeferredMask);
    const TypeDescriptor* type = parameter.descriptor;
    if (!type || type->code == TypeCode::Variant) return MakeValueOwned(slot);

    CoerceToDeclaredType(slot, *type);
    MakeValueOwned(slot);
    slot.type = slot.type.With(kDeclaredBit);
    slot.descriptor = type;
}

}  // namespace

void PrepareParametersUpTo(const NameChainNode& last, const compiler::ProcedureHeader& procedure,
                           const CArgFrame& arguments) {
    CheckStackLimit();
    // The chain runs from the last parameter to the first; recursing before preparing handles
    // position 0 first, at one stack level per parameter.
    if (last.next) PrepareParametersUpTo(*last.next, procedure, arguments);
    PrepareParameter(last, procedure.parameters, arguments[last.Position()]);
}

}  // namespace engine::runtime
