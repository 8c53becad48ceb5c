/*
 * Carries out an assignment by going from whatever stands on the left to the variable, element or
 * object that takes the value. AssignThrough dispatches on the target's type code; a member method
 * or an expression is evaluated first, and its result becomes the next target. A reference with
 * several subscript groups goes through AssignToGroups, which descends through existing containers
 * and starts over from the variable whenever it had to settle the value or the keys. Storing into
 * a record ends in StoreValueInGeneral, which treats undeclared variables, declared arrays and
 * other declared variables differently.
 */
#include "engine/values/assignment/assignment.h"

#include "engine/values/assignment/array_assignment.h"
#include "engine/values/assignment/coercion.h"
#include "engine/values/assignment/dereference.h"
#include "engine/values/assignment/element_lookup.h"
#include "engine/values/assignment/member_access.h"
#include "engine/values/assignment/settling.h"
#include "engine/values/assignment/subscripts.h"
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/objects/engine_object.h"
#include "engine/values/record/value_ops.h"

namespace engine {
namespace {

/// The variable has its new value before the old one is released.
void Replace(ValueRecord& variable, ValueRecord& owned, TypeMask attributes) {
    // `old` is released at the closing brace. That may run code which uses this same variable, so
    // the type word has to be complete by then.
    ValueHolder old;
    MoveValueRaw(old, variable);
    MoveValueRaw(variable, owned);
    // The raw move brought the new value's type word along, without the declared mark. Unless it
    // is put back, the next store would treat the variable as undeclared.
    variable.type = variable.type.With(attributes);
}

// The target keeps its bounds and element type, and only its elements change. A value that
// resolves to anything but an array or associative array, nil included, is an error.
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
    // Only references are resolved here. A step on an object would replace it by the value of its
    // default property, and the next group needs the object itself.
    ResolveValueIfFlagged(item, kReferenceBit);
    if (!item.Is(TypeCode::Object)) RaiseRuntimeError(EngineError::NotReference);
    // AssignToItem overwrites the holder of the previous object with this one, so the item must
    // not borrow from it.
    MakeValueOwned(item);
    return item;
}

/// From a plain variable on, all the groups that are left are keys of nested associative arrays.
void AssignToEntry(ValueRecord& variable, const SubscriptList* group, std::uint32_t groupCount,
                   ValueRecord& value) {
    if (!TakesSubscripts(variable.type)) RaiseRuntimeError(EngineError::NotReference);
    // The value is taken over before the walk, because RequireEntry may displace the very contents
    // that it comes from.
    ValueHolder owned;
    MoveValue(owned, value);
    ValueHolder displaced;
    ValueRecord* entry = &variable;
    // For `d(1)(2, 3) = 5`, the first group selects entry 1 of `d`, the second makes that an
    // associative array if need be and goes through 2 to 3. `displaced` outlives the loop, since
    // keys of later groups may borrow from it too.
    for (; groupCount > 0; --groupCount, group = group->Next()) {
        entry = &RequireEntry(*entry, group->Values(), displaced);
    }
    StoreValue(*entry, owned);
}

/// From an object or an expression on, each group but the last has to give a further object.
void AssignToItem(ValueRecord& collection, const SubscriptList* group, std::uint32_t groupCount,
                  ValueRecord& value) {
    ValueRecord* selected = &collection;
    ValueHolder computed;
    for (; groupCount > 1; --groupCount, group = group->Next()) {
        computed = ComputeCollection(*selected, group->Values());
        selected = &computed;
    }
    SubscriptPut(*selected, group->Values(), value);
}

/// What the group selects, if the next group is to be applied to that. An entry that is missing, or that
/// takes no subscripts, is left to AssignToEntry.
ValueRecord* NextContainer(ValueRecord& container, Subscripts subscripts) {
    // Resolving indirect keys may run code that changes the containers, so the descent stops at
    // them and AssignToGroups resolves them first.
    if (!container.type.IsContainer() || !AreDirect(subscripts)) return nullptr;
    if (container.Is(TypeCode::Array)) return &RequireElement(container, subscripts);
    // A borrowed associative array is not entered. It is left to RequireEntry, which makes each
    // level writable before it selects an entry there.
    ValueRecord* entry = container.type.OwnsPayload() ? FindElement(container, subscripts) : nullptr;
    return entry && (entry->type.IsContainer() || entry->Is(TypeCode::Object)) ? entry : nullptr;
}

/// Descends through the containers that are there to whatever takes the groups that are left.
void AssignToGroups(const ReferencePayload& reference, ValueRecord& value) {
    CheckStackLimit();
    ValueRecord* container = reference.target;
    const SubscriptList* group = reference.subscripts->First();
    std::uint32_t left = reference.subscripts->groupCount;
    for (; left > 1; --left, group = group->Next()) {
        ValueRecord* next = NextContainer(*container, group->Values());
        if (!next) break;
        container = next;
    }
    if (container->type.Has(kObjectBit | kExpressionBit)) return AssignToItem(*container, group, left, value);

    const bool isArray = container->Is(TypeCode::Array);
    // The descent stops at an array with more than one group left only when that group's keys are
    // indirect. Then the keys come first, and the value is settled in a later pass, for the
    // container that finally takes it.
    if ((!isArray || left == 1) && !IsSettledFor(*container, value)) {
        ValueHolder settled;
        SettleValue(settled, value, *container);
        // Settling may have run code, so `container` and `group` are dropped and the descent
        // begins again at the variable.
        AssignToGroups(reference, settled);
    } else if (const std::uint32_t keyGroups = isArray ? 1 : left; !AreDirect(group, keyGroups)) {
        // An array needs direct keys for its own group only, an associative array for all groups
        // left, as AssignToEntry uses them in one walk. The temporary with the resolved keys lives
        // until the call returns.
        AssignToGroups(WithDirectKeys(reference, group, keyGroups).reference, value);
    } else if (isArray) {
        SubscriptPut(*container, group->Values(), value);
    } else {
        AssignToEntry(*container, group, left, value);
    }
}

void AssignToReference(const ReferencePayload& reference, ValueRecord& value) {
    const SubscriptBlock* block = reference.subscripts;
    if (!block) return AssignToVariable(*reference.target, value);
    if (block->groupCount == 1) return SubscriptPut(*reference.target, block->First()->Values(), value);
    AssignToGroups(reference, value);
}

/// A method cannot be written to, but what it returns may.
void AssignToMember(const MemberReferencePayload& member, ValueRecord& value) {
    bool isMethod = false;
    member.object->MemberKind(member.memberId, DispatchKind::Any, &isMethod);
    if (!isMethod) return PutMember(member, value);

    // The method is called as a get, and its result becomes the target: an object takes the value
    // through its default property, while a plain number ends in NotReference.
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
    // Calls nest for each reference, expression or method result on the way, so a circular chain
    // is stopped here.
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
    // Conversion takes place in `converted`, so the variable keeps its old value if it fails. For
    // a variable declared Int32, a string is copied and the copy converted; an Int32 is simply
    // moved.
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
    // An undeclared variable that holds an array is replaced as a whole; only a declared array is
    // assigned element by element.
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
