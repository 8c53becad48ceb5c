/*
 * Decides whether two values are one COM object and whether a collection holds a value. IsValueIn
 * picks a matcher from the sought value, identity or equality, and hands it to the search that
 * suits the collection. Arrays and associative arrays share ItemsContain, while an object is asked
 * through its own member or, lacking that, enumerated.
 */
#include "engine/values/operators/membership.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "classlib/com_ptr.h"
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/objects/engine_object.h"
#include "engine/values/objects/object_queries.h"
#include "engine/values/operators/comparison.h"
#include "engine/values/operators/operands.h"
#include "engine/values/stack/arg_frame.h"

namespace engine {
namespace {

using Matcher = bool (*)(const ValueRecord& sought, const ValueRecord& item);

// COM guarantees one pointer per object only for IUnknown obtained through QueryInterface;
// pointers to two other interfaces of the same object may differ.
classlib::ComPtr<IUnknown> IdentityOf(IUnknown& object) {
    classlib::ComPtr<IUnknown> identity;
    RaiseIfFailed(object.QueryInterface(IID_IUnknown, identity.put_void()));
    return identity;
}

// A named object is excluded although it carries an interface, so that it is compared by its
// value.
bool HasIdentity(const ValueRecord& value) {
    return value.type.Has(kInterfaceMask) && !value.Is(TypeCode::NamedObject);
}

bool IsEqualValue(const ValueRecord& sought, const ValueRecord& item) {
    if (std::int32_t order; TryPlainCompare(sought, item, order)) return order == 0;
    // An item of an unlike type can still raise and end the search: under strict comparison, a
    // string does so when an integer is sought.
    return !HasIdentity(item) && CompareResolvedCopies(sought, item) == 0;
}

ValueHolder HeldCopy(const ValueRecord& value) {
    ValueHolder copy;
    CopyValue(copy, value);
    HoldValue(copy);
    return copy;
}

/// Searches the items of a container, which `next` delivers until it answers null. Comparing with a named
/// object calls it, and that may change any variable: from the first of those on, copies are searched.
template <class NextItem>
bool ItemsContain(NextItem next, const ValueRecord& sought, Matcher matches) {
    const ValueRecord* item = next();
    // Until a named object turns up, the items are compared where they lie and nothing is copied.
    for (; item && !item->Is(TypeCode::NamedObject); item = next()) {
        if (matches(sought, *item)) return true;
    }
    if (!item) return false;

    const ValueHolder held = HeldCopy(sought);
    std::vector<ValueHolder> rest;
    // The rest is collected completely before the first of it is compared, so next never runs
    // after macro code has. With the items 1, 2, a named object and 4, the loop above tests 1 and
    // 2, and the last two are copied.
    for (; item; item = next()) rest.push_back(HeldCopy(*item));
    return std::ranges::any_of(rest, [&](const ValueRecord& copy) { return matches(held, copy); });
}

/// An element of a typed array that was never set is searched as its type's initial value.
bool ArrayContains(const ArrayValue& array, const ValueRecord& sought, Matcher matches) {
    std::uint32_t index = 0;
    return ItemsContain([&] { return index < array.count ? &GetArrayElement(array, index++) : nullptr; },
                        sought, matches);
}

bool AssocContains(const AssocArrayValue& assoc, const ValueRecord& sought, Matcher matches) {
    const AssocEntry* entry = assoc.first;
    // The exchange moves entry on to its successor and yields the old entry, whose value is
    // delivered.
    return ItemsContain([&] { return entry ? &std::exchange(entry, entry->next)->value : nullptr; }, sought,
                        matches);
}

bool EnumerationContains(IEngineObject& collection, const ValueRecord& sought, Matcher matches) {
    const classlib::ComPtr<IEngineEnumerator> enumerator = GetObjectEnumerator(collection);
    // The item is cleared after each miss, so NextValue starts from an empty one again.
    for (ValueHolder item; enumerator->NextValue(item) == IEngineEnumerator::kDelivered; ClearValue(item)) {
        if (matches(sought, item)) return true;
    }
    return false;
}

bool ObjectContains(IEngineObject& collection, const ValueRecord& sought, Matcher matches) {
    const DISPID member = collection.MemberIdByCode(StandardMember::IsExistIn);
    // An object with the member decides for itself, and the matcher is not used then.
    if (member == kNoMember) return EnumerationContains(collection, sought, matches);

    ValueHolder answer;
    CArgFrame arguments(1);
    CopyValue(arguments[0], sought);
    collection.InvokeMember(member, StandardMemberName(StandardMember::IsExistIn), DispatchKind::Get,
                            arguments, answer);
    return ValueIsTrue(answer);
}

}  // namespace

bool IsSameObject(const ValueRecord& left, const ValueRecord& right) {
    if (!left.type.Has(kInterfaceMask) || !right.type.Has(kInterfaceMask)) return false;
    // Two null interfaces count as the same object and a single null matches nothing, so only two
    // different, non-null pointers cost a QueryInterface each.
    if (left.unknown == right.unknown) return true;
    if (!left.unknown || !right.unknown) return false;
    const classlib::ComPtr<IUnknown> identity = IdentityOf(*left.unknown);
    return identity.get() == IdentityOf(*right.unknown).get();
}

bool ApplyIs(ValueRecord& left, ValueRecord& right) {
    // Named objects are not resolved here, so IsSameObject compares the objects themselves and not
    // their values.
    ResolveOperands(left, right, kDeferredMask, kDeferredMask);
    return IsSameObject(left, right);
}

bool IsValueIn(const ValueRecord& sought, const ValueRecord& collection) {
    const Matcher matches = HasIdentity(sought) ? IsSameObject : IsEqualValue;
    switch (collection.Code()) {
        case TypeCode::Object:
        case TypeCode::NamedObject:
            // The call runs code of the object, which may change the variables behind both
            // operands. The held copies are temporaries that live until it has returned.
            return ObjectContains(*HeldCopy(collection).object, HeldCopy(sought), matches);
        case TypeCode::Array: return ArrayContains(ArrayOf(collection), sought, matches);
        case TypeCode::AssocArray: return AssocContains(AssocOf(collection), sought, matches);
        default: RaiseRuntimeError(EngineError::TypeMismatch);
    }
}

bool ApplyIn(ValueRecord& sought, ValueRecord& collection) {
    // A named object that is sought becomes its value, but one that serves as the collection stays
    // an object, because IsValueIn has to search it.
    ResolveOperands(sought, collection, kDeferredMask | kNamedObjectBit, kDeferredMask);
    return IsValueIn(sought, collection);
}

bool ArrayContainsObject(const ArrayValue& array, const ValueRecord& object) {
    return ArrayContains(array, object, IsSameObject);
}

bool ArrayContainsValue(const ArrayValue& array, const ValueRecord& value) {
    return ArrayContains(array, value, IsEqualValue);
}

bool AssocContainsObject(const AssocArrayValue& assoc, const ValueRecord& object) {
    return AssocContains(assoc, object, IsSameObject);
}

bool AssocContainsValue(const AssocArrayValue& assoc, const ValueRecord& value) {
    return AssocContains(assoc, value, IsEqualValue);
}

}  // namespace engine
