/*
 * Gets the object out of a value, after resolving expressions and references into a holder, and
 * assigns values to slots that hold objects. The strict functions convert that holder to the
 * wanted kind, which asks an object of another kind whether it agrees, while GetValueObject takes
 * any engine object without asking.
 */
#include "engine/values/conversion/object_conversions.h"

#include "engine/values/errors/raise.h"
#include "engine/values/objects/nothing.h"
#include "engine/values/stack/arg_frame.h"

namespace engine {
namespace {

/// Whether the value is an object of the wanted kind, or one of another kind that agrees to act as such.
bool CanActAs(const ValueRecord& value, TypeCode wanted) {
    if (!value.type.IsEngineObject()) return false;
    if (value.Is(wanted)) return true;
    return wanted == TypeCode::Object ? value.object->CanActAsObject() : value.object->CanActAsNamedObject();
}

// The conversion changes the type in place, so it works on the resolved holder and leaves the
// caller's value alone.
ObjectPtr ValueAs(const ValueRecord& value, TypeCode wanted) {
    ValueHolder resolved = ResolvedCopy(value, kDeferredMask);
    ConvertToObjectKind(resolved, wanted);
    return ObjectPtr{resolved.object};
}

}  // namespace

void ConvertToObjectKind(ValueRecord& value, TypeCode wanted) {
    if (value.IsNil()) return value.Set(BaseTypeWord(wanted), NothingObject());
    if (!CanActAs(value, wanted)) RaiseRuntimeError(EngineError::NotObject);
    // Only the type code changes. The storage bits are carried over, since the value still holds
    // the same object and must release it if it did before.
    value.type = BaseTypeWord(wanted).With(value.type.bits & kStorageMask);
}

ObjectPtr GetValueObject(const ValueRecord& value) {
    const ValueHolder resolved = ResolvedCopy(value, kDeferredMask);
    if (resolved.IsNil()) return ObjectPtr{NothingObject()};
    if (!resolved.type.IsEngineObject()) RaiseRuntimeError(EngineError::NotObject);
    return ObjectPtr{resolved.object};
}

ObjectPtr ValueAsObjectStrict(const ValueRecord& value) {
    return ValueAs(value, TypeCode::Object);
}

ObjectPtr ValueAsNamedObjectPointer(const ValueRecord& value) {
    return ValueAs(value, TypeCode::NamedObject);
}

classlib::ComPtr<IUnknown> ValueAsUnknownPointer(const ValueRecord& value) {
    if (!value.type.Has(kInterfaceMask)) RaiseRuntimeError(EngineError::NotObject);
    return classlib::ComPtr<IUnknown>{value.unknown};
}

void SetObjectFromValue(const ValueRecord& value, ObjectPtr& slot) {
    const ValueHolder resolved = ResolvedCopy(value, kDeferredMask);
    if (resolved.IsNil()) {
        slot.reset();
    } else if (resolved.Is(TypeCode::Object)) {
        // Only a plain object replaces the slot. A named object or a structure goes to the default
        // property, like a number or a string.
        slot = ObjectPtr{resolved.object};
    } else {
        // The call may replace what the slot holds.
        const ObjectPtr object = slot;
        // An empty slot has no object whose default property could take the value.
        if (!object) RaiseRuntimeError(EngineError::ObjectNotSet);
        CArgFrame arguments{1, 0};
        DuplicateValue(arguments[0], resolved);
        // Takes whatever the call returns and drops it.
        ValueHolder result;
        object->InvokeMember(kDefaultMember, nullptr, DispatchKind::Put, arguments, result);
    }
}

}  // namespace engine
