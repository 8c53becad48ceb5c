/*
 * Binds the arguments of a call to their slots, one by one and from left to right. BindArgument
 * decides for a single argument whether it is deferred, passed as a bare element or evaluated the
 * general way. Members of objects take the same path through BindForMember, with slots either in a
 * frame or in a subscript group attached to a member reference.
 */
#include "engine/runtime/calls/arguments.h"

#include "engine/runtime/calls/parameters.h"
#include "engine/runtime/debugging/debugger_state.h"
#include "engine/runtime/evaluation/subscript_evaluators.h"
#include "engine/runtime/frames/active_objects.h"
#include "engine/values/record/subscript_block.h"

namespace engine::runtime {

using namespace compiler;

namespace {

bool TakesCopy(const ProcedureHeader& procedure, std::uint32_t position) {
    for (const NameChainNode* parameter = procedure.variables.parameters; parameter;
         parameter = parameter->next) {
        if (parameter->Position() == position) return !IsByReference(*parameter);
    }
    // An argument beyond the declared parameters does not count as copied, so it keeps the general
    // treatment.
    return false;
}

/// A reference to an element takes a heap block for its subscripts. That is spared when the callee would copy
/// the element at once, and no later argument can change it before.
bool CanPassElementItself(const ArgumentListNode& list, std::uint32_t position,
                          const ProcedureHeader& callee) {
    const Node* base = Behind(As<CountedNode>(*list.Argument(position)));
    // The base is read here and again when the argument is evaluated, so it has to be a plain
    // variable, which can be read twice without effect.
    if (!IsVariable(base->word.ExpressionKind()) || !TakesCopy(callee, position)) return false;
    const ValueRecord& container = Referent(ReadVariable(base, NodeKind::ParameterRef));
    if (!container.Is(TypeCode::Array) && !container.Is(TypeCode::AssocArray)) return false;
    const std::uint32_t later = list.count - position - 1;
    // In f(a[1], g()) the call of g could change a[1] after it was fetched, so the element must
    // then go as a reference. As the last argument it can go as itself.
    return later == 0 || !MayRunCode(*list.Argument(position + 1), later);
}

template <class Slots>
void BindForMember(const ArgumentListNode& list, const Slots& slots, const ParameterRecord& parameters) {
    for (std::uint32_t position = 0; position < list.count; ++position) {
        // Without a callee the shortcut for elements is not tried.
        BindArgument(list, position, parameters, nullptr, slots[position]);
        if (!debugger.WantsArguments()) continue;
        MarkRunning(*list.Argument(position));
        NotifyArgumentBound();
    }
}

}  // namespace

void BindArgument(const ArgumentListNode& list, std::uint32_t position, const ParameterRecord& parameters,
                  const ProcedureHeader* callee, ValueRecord& slot) {
    const Node& argument = *list.Argument(position);
    if (IsDeferredParameter(parameters, position)) {
        // The node is stored with the frame and the depth of active objects, so that it can be
        // evaluated later in the caller's surroundings.
        return slot.SetExpression({&argument, RunningCode().frame, activeObjects.depth});
    }
    if (callee && argument.word.Kind() == NodeKind::SubscriptRef &&
        CanPassElementItself(list, position, *callee)) {
        EvaluateSubscript(argument, slot);
    } else {
        EvaluateNode(argument, slot);
    }
    // A reference is left as it is, since the callee may need to write through it.
    if (!slot.type.Has(kReferenceBit)) MakeValueOwned(slot);
}

void BindMemberArguments(const ArgumentListNode& list, const CArgFrame& frame,
                         const ParameterRecord& parameters) {
    BindForMember(list, frame, parameters);
}

void CaptureMemberArguments(const ArgumentListNode& list, ValueRecord& reference,
                            const ParameterRecord& parameters) {
    // Without arguments the reference gets no subscript group at all.
    if (list.count != 0) BindForMember(list, AppendSubscriptGroup(reference, list.count), parameters);
}

}  // namespace engine::runtime
