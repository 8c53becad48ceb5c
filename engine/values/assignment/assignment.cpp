#include "engine/values/assignment/assignment.h"

#include "engine/values/assignment/dereference.h"
#include "engine/values/assignment/element_lookup.h"
#include "engine/values/assignment/member_access.h"
#include "engine/values/assignment/subscripts.h"
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/conversion/coercion.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/objects/engine_object.h"
#include "engine/values/record/value_ops.h"

namespace engine {
namespace {

/// The variable has its new value before the old one is released.
void Replace(ValueRecord& variable, ValueRecord& owned, TypeMask attributes) {
    ValueHolder old;
    MoveValueRaw(old, variable);
    MoveValueRaw(variable, owned);
    variable.type = variable.type.With(attributes);
}

void StoreIntoArray(ValueRecord& variable, const ValueRecord& value) {
    const ValueHolder source = ResolvedCopy(value, kDeferredMask);
    if (source.Is(TypeCode::Array)) return AssignArrayEqualShape(ArrayOf(variable), ArrayOf(source));
    if (source.Is(TypeCode::AssocArray)) return AssignArrayFromAssoc(ArrayOf(variable), AssocOf(source));
    RaiseRuntimeError(EngineError::CannotConvert);
}

/// An assignment can go on from a computed value only if that is an object: anything else is a mere copy.
ValueHolder ComputeCollection(ValueRecord& container, Subscripts subscripts) {
    ValueHolder item;
    if (!SubscriptGet(container, subscripts, item)) RaiseRuntimeError(EngineError::UndefinedSubscript);
    ResolveValueIfFlagged(item, kReferenceBit);
    if (!item.Is(TypeCode::Object)) RaiseRuntimeError(EngineError::NotReference);
    MakeValueOwned(item);
    return item;
}

/// From a plain variable on, all the groups that are left are keys of nested associative arrays.
void AssignToEntry(ValueRecord& variable, const SubscriptList* group, std::uint32_t groupCount,
                   ValueRecord& value) {
    if (!TakesSubscripts(variable.type)) RaiseRuntimeError(EngineError::NotReference);
    ValueHolder owned;
    MoveValueResolved(owned, value, kDeferredMask);
    ValueHolder displaced;
    ValueRecord* entry = &variable;
    for (; groupCount > 0; --groupCount, group = group->Next()) {
        entry = &RequireEntry(*entry, group->Values(), displaced);
    }
    StoreValue(*entry, owned);
}

void AssignToReference(const ReferencePayload& reference, ValueRecord& value) {
    if (!reference.subscripts) return AssignToVariable(*reference.target, value);

    ValueRecord* container = reference.target;
    ValueHolder computed;
    const SubscriptList* group = reference.subscripts->First();
    for (std::uint32_t left = reference.subscripts->groupCount; left > 1; --left, group = group->Next()) {
        if (container->Is(TypeCode::Array)) {
            container = &RequireElement(*container, group->Values());
        } else if (container->type.Has(kObjectBit | kExpressionBit)) {
            computed = ComputeCollection(*container, group->Values());
            container = &computed;
        } else {
            return AssignToEntry(*container, group, left, value);
        }
    }
    SubscriptPut(*container, group->Values(), value);
}

/// A method cannot be written to, but what it returns may.
void AssignToMember(const MemberReferencePayload& member, ValueRecord& value) {
    bool isMethod = false;
    member.object->MemberKind(member.memberId, DispatchKind::Any, &isMethod);
    if (!isMethod) return PutMember(member, value);

    ValueHolder result;
    GetMember(member, result);
    AssignThrough(result, value);
}

void AssignToExpression(const ExpressionPayload& expression, ValueRecord& value) {
    ValueHolder result;
    EvaluateExpression(expression, result);
    AssignThrough(result, value);
}

}  // namespace

void AssignThrough(const ValueRecord& target, ValueRecord& value) {
    CheckStackLimit();
    switch (target.Code()) {
        case TypeCode::Reference: return AssignToReference(target.reference, value);
        case TypeCode::MemberReference: return AssignToMember(target.member, value);
        case TypeCode::Expression: return AssignToExpression(target.expression, value);
        case TypeCode::Object:
        case TypeCode::NamedObject: return PutDefaultProperty(*target.object, value);
        default: RaiseRuntimeError(EngineError::NotReference);
    }
}

void StoreIntoDeclared(ValueRecord& variable, ValueRecord& value) {
    const TypeDescriptor& declared = *variable.descriptor;
    if (value.AssignmentKind() == DispatchKind::PutRef && declared.code != TypeCode::Object) {
        RaiseRuntimeError(EngineError::CannotAssignReference);
    }

    ValueHolder converted;
    if (value.Is(declared.code)) {
        MoveValueRaw(converted, value);
    } else {
        CopyValue(converted, value);
    }
    CoerceToDeclaredType(converted, declared);
    MakeValueOwned(converted);
    Replace(variable, converted, kDeclaredBit);
}

void detail::StoreValueInGeneral(ValueRecord& target, ValueRecord& source) {
    if (!target.type.IsDeclared()) {
        ValueHolder owned;
        MoveValue(owned, source);
        Replace(target, owned, 0);
    } else if (target.Is(TypeCode::Array)) {
        StoreIntoArray(target, source);
    } else {
        StoreIntoDeclared(target, source);
    }
}

}  // namespace engine
