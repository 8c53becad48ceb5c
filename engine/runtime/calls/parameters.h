// The callee's side of passing arguments. A parameter without BYREF gets a value of its own in place of the
// reference that it was given, converted to its type; a BYREF parameter keeps the reference. This happens
// before the callee's frame is entered, so that an error points at the argument.
#pragma once

#include "engine/runtime/evaluation/evaluate.h"

namespace engine::runtime {

inline bool IsByReference(const NameNode& parameter) {
    return parameter.descriptor && (parameter.descriptor->flags & TypeDescriptor::kByReference);
}

/// Prepares `last` and the parameters before it, in their order.
void PrepareParametersUpTo(const NameChainNode& last, const compiler::ProcedureHeader& procedure,
                           const CArgFrame& arguments);

/// The short cut for an argument that takes neither the heap nor a conversion. False when it does not apply.
[[gnu::always_inline]] inline bool TryPreparePlainParameter(const NameNode& parameter, ValueRecord& slot) {
    constexpr TypeMask kNotPlain = kPointerBit | kExpressionBit;
    if (slot.type.Has(kNotPlain)) {
        if (!IsPlainReference(slot)) return false;
        if (IsByReference(parameter)) return true;
        if (slot.reference.target->type.Has(kNotPlain)) return false;
        CopyOperand(slot, *slot.reference.target);
    }
    if (!parameter.descriptor) return true;
    if (!slot.Is(parameter.descriptor->code)) return false;
    slot.type = slot.type.With(kDeclaredBit);
    slot.descriptor = parameter.descriptor;
    return true;
}

/// The frame has a slot for each parameter.
[[gnu::always_inline]] inline void PrepareParameters(const compiler::ProcedureHeader& procedure,
                                                     const CArgFrame& arguments) {
    for (const NameChainNode* parameter = procedure.variables.parameters; parameter;
         parameter = parameter->next) {
        if (!TryPreparePlainParameter(*parameter, arguments[parameter->Position()])) {
            return PrepareParametersUpTo(*parameter, procedure, arguments);
        }
    }
}

}  // namespace engine::runtime
