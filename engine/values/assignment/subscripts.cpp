#include "engine/values/assignment/subscripts.h"

#include "engine/values/assignment/assignment.h"
#include "engine/values/assignment/dereference.h"
#include "engine/values/assignment/element_lookup.h"
#include "engine/values/assignment/member_access.h"
#include "engine/values/assignment/settling.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/record/value_ops.h"

namespace engine {
namespace {

/// A container that is reached through an expression or a reference is found only once, so it is copied if
/// the subscripts can run code.
ValueHolder ResolveContainer(const ValueRecord& container, Subscripts subscripts) {
    ValueHolder resolved = ResolvedCopy(container, kDeferredMask);
    if (resolved.type.IsContainer() && !AreDirect(subscripts)) MakeValueOwned(resolved);
    return resolved;
}

/// What an expression's subscripts select must outlive the expression's value.
ValueRecord* GetFromExpression(const ValueRecord& expression, Subscripts subscripts, ValueRecord& scratch) {
    ValueHolder container = ResolveContainer(expression, subscripts);
    ValueRecord* selected = SubscriptGet(container, subscripts, scratch);
    if (selected && selected != &scratch) DuplicateValue(scratch, *selected);
    return selected ? &scratch : nullptr;
}

void PutThroughReference(const ValueRecord& reference, Subscripts subscripts, ValueRecord& value) {
    ValueHolder extended;
    CopyValue(extended, reference);
    AppendBorrowedGroup(extended, subscripts);
    AssignThrough(extended, value);
}

void PutIntoExpression(const ValueRecord& expression, Subscripts subscripts, ValueRecord& value) {
    ValueHolder container;
    EvaluateExpression(expression.expression, container);
    if (container.Is(TypeCode::Reference)) return PutThroughReference(container, subscripts, value);
    SubscriptPut(container, subscripts, value);
}

/// The put into an array, an associative array or a variable that is about to become one.
void PutElement(ValueRecord& container, Subscripts subscripts, ValueRecord& value) {
    if (!IsSettledFor(container, value)) [[unlikely]] {
        ValueHolder settled;
        SettleValue(settled, value, container);
        return PutElement(container, subscripts, settled);
    }

    // The value may be the container or a part of it, so it is secured before the container changes.
    ValueHolder owned;
    MoveValue(owned, value);
    owned.assignKind = value.AssignmentKind();
    if (!AreDirect(subscripts)) [[unlikely]]
        return PutElement(container, DirectKeys(subscripts).Values(), owned);

    ValueHolder displaced;
    StoreValue(container.Is(TypeCode::Array) ? RequireElement(container, subscripts)
                                             : RequireEntry(container, subscripts, displaced),
               owned);
}

/// The reference itself if its keys are direct, else a resolved copy that lives in `copy`.
const ReferencePayload& RequireDirectReference(const ValueRecord& value, ValueHolder& copy) {
    if (!value.Is(TypeCode::Reference)) RaiseRuntimeError(EngineError::NotReference);
    const SubscriptBlock* block = value.reference.subscripts;
    if (!block || AreDirect(block->First(), block->groupCount)) return value.reference;
    copy = WithDirectKeys(value.reference, block->First(), block->groupCount);
    return copy.reference;
}

void ResetVariable(ValueRecord& variable) {
    ValueHolder initial;
    if (variable.type.IsDeclared()) InitDeclaredValue(initial, variable.descriptor);
    const TypeMask declared = initial.type.bits & kDeclaredBit;
    ValueHolder old;
    MoveValueRaw(old, variable);
    MoveValueRaw(variable, initial);
    variable.type = variable.type.With(declared);
}

}  // namespace

bool TakesSubscripts(TypeWord type) {
    return !type.Is(TypeCode::Void) && !type.Has(kReferenceBit) && type.Code() < TypeCode::Variant;
}

ValueRecord* SubscriptGet(ValueRecord& container, Subscripts subscripts, ValueRecord& scratch) {
    switch (container.Code()) {
        case TypeCode::Array:
        case TypeCode::AssocArray: return FindElement(container, subscripts);
        case TypeCode::Object:
        case TypeCode::NamedObject: GetItem(*container.object, subscripts, scratch); return &scratch;
        case TypeCode::Expression: return GetFromExpression(container, subscripts, scratch);
        default:
            if (!TakesSubscripts(container.type)) RaiseRuntimeError(EngineError::TypeMismatch);
            return nullptr;
    }
}

void SubscriptPut(ValueRecord& container, Subscripts subscripts, ValueRecord& value) {
    if (!TakesSubscripts(container.type)) RaiseRuntimeError(EngineError::NotReference);
    if (container.Is(TypeCode::Object)) return PutItem(*container.object, subscripts, value);
    if (container.Is(TypeCode::Expression)) return PutIntoExpression(container, subscripts, value);
    PutElement(container, subscripts, value);
}

void GetSubscripted(const ValueRecord& container, Subscripts subscripts, ValueRecord& result) {
    if (container.type.IsContainer()) {
        // Looking an element up changes no value; it only gives a typed one its first.
        CopyValue(result, RequireElement(const_cast<ValueRecord&>(container), subscripts));
        return;
    }
    ValueHolder resolved = ResolveContainer(container, subscripts);
    if (resolved.type.IsEngineObject()) {
        result.SetNil();
        GetItem(*resolved.object, subscripts, result);
    } else if (resolved.type.OwnsPayload()) {
        MoveValue(result, RequireElement(resolved, subscripts));
    } else {
        CopyValue(result, RequireElement(resolved, subscripts));
    }
}

void PutSubscripted(ValueRecord& container, Subscripts subscripts, const ValueRecord& value) {
    if (container.Is(TypeCode::Reference) && !container.reference.subscripts) {
        CheckStackLimit();
        return PutSubscripted(*container.reference.target, subscripts, value);
    }

    ValueHolder source = ResolvedCopy(value, kDeferredMask);
    if (!container.Is(TypeCode::Object) && !container.Is(TypeCode::Reference)) {
        return PutElement(container, subscripts, source);
    }
    source.assignKind = source.type.IsEngineObject() ? DispatchKind::PutRef : DispatchKind::Put;
    if (container.Is(TypeCode::Object)) {
        PutItem(*container.object, subscripts, source);
    } else {
        PutThroughReference(container, subscripts, source);
    }
}

void EraseSubscripted(ValueRecord& container, Subscripts subscripts) {
    if (!EraseElement(container, subscripts)) RaiseRuntimeError(EngineError::UndefinedSubscript);
}

void ClearReferenced(const ValueRecord& reference) {
    ValueHolder copy;
    const auto& [target, block, unused, flags] = RequireDirectReference(reference, copy);
    if (!block) return ResetVariable(*target);

    ValueRecord* container = target;
    const SubscriptList* group = block->First();
    for (std::uint32_t left = block->groupCount; left > 1; --left, group = group->Next()) {
        container = &RequireElement(*container, group->Values());
    }
    EraseSubscripted(*container, group->Values());
}

ValueRecord& ResolveSubscripts(const ValueRecord& reference, bool create) {
    ValueHolder copy;
    const auto& [target, block, unused, flags] = RequireDirectReference(reference, copy);
    if (!block) return *target;

    ValueHolder displaced;
    ValueRecord* selected = target;
    const SubscriptList* group = block->First();
    for (std::uint32_t left = block->groupCount; left > 0; --left, group = group->Next()) {
        selected = create && !selected->Is(TypeCode::Array)
                       ? &RequireEntry(*selected, group->Values(), displaced)
                       : &RequireElement(*selected, group->Values());
    }
    return *selected;
}

}  // namespace engine
