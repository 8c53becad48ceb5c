/*
 * Keeps a value and compares it with another one by type and contents. The constructor takes an
 * owned duplicate, or a counted reference for an object, and Matches walks both values together.
 * AreIdentical decides by type code and calls itself through the array helpers for nested
 * containers.
 */
#include "engine/runtime/variants/value_snapshot.h"

#include <algorithm>

#include "classlib/win32.h"
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/operators/comparison.h"

namespace engine::runtime {
namespace {

bool AreIdentical(const ValueRecord& a, const ValueRecord& b);

/// An element of a typed array that was never set is compared as its type's initial value, which reading it
/// gives it.
bool AreArraysIdentical(const ArrayValue& a, const ArrayValue& b) {
    // Equal counts are not enough: arrays of 2 by 3 and 3 by 2 both have six elements but differ
    // in their bounds.
    if (a.count != b.count || !std::ranges::equal(BoundsOf(a), BoundsOf(b))) return false;
    for (std::uint32_t index = 0; index < a.count; ++index) {
        if (!AreIdentical(GetArrayElement(a, index), GetArrayElement(b, index))) return false;
    }
    return true;
}

bool AreKeysIdentical(const AssocEntry& a, const AssocEntry& b) {
    // The text is read only if both keys have one, which the comparison of the flags has settled
    // by then.
    return a.hasTextKey == b.hasTextKey && a.keyWord == b.keyWord &&
           (!a.hasTextKey || a.KeyText()->View() == b.KeyText()->View());
}

bool AreAssocsIdentical(const AssocArrayValue& a, const AssocArrayValue& b) {
    if (a.count != b.count) return false;
    // Entries are compared in their linked order, so the same entries in another order are a
    // difference. Since the counts are equal, testing x for the end is enough.
    for (const AssocEntry *x = a.first, *y = b.first; x; x = x->next, y = y->next) {
        if (!AreKeysIdentical(*x, *y) || !AreIdentical(x->value, y->value)) return false;
    }
    return true;
}

bool AreIdentical(const ValueRecord& a, const ValueRecord& b) {
    // Nested containers recurse through here, so the depth depends on the data.
    CheckStackLimit();
    if (a.Code() != b.Code()) return false;
    if (a.type.Has(kInterfaceMask)) return a.unknown == b.unknown;
    switch (a.Code()) {
        using enum TypeCode;
        case Nil: return true;
        case Boolean:
        case Int8: return a.int8 == b.int8;
        case Int16: return a.int16 == b.int16;
        case Int32:
        case Real4:
        case Date:
        // Floating-point numbers are compared by their bits: a NaN matches the same NaN, while 0.0
        // and -0.0 differ.
        case Time: return a.words[0] == b.words[0];
        case Real8:
        case Currency:
        case DateTime:
        case Interval: return a.words[0] == b.words[0] && a.words[1] == b.words[1];
        case Decimal: return CompareResolvedCopies(a, b) == 0;
        case String: return a.string->View() == b.string->View();
        case Binary: return std::ranges::equal(a.binary.View(), b.binary.View());
        case Array: return AreArraysIdentical(ArrayOf(a), ArrayOf(b));
        case AssocArray: return AreAssocsIdentical(AssocOf(a), AssocOf(b));
        // A type that is not listed never matches, not even itself, so it counts as changed.
        default: return false;
    }
}

}  // namespace

ValueSnapshot::ValueSnapshot(const ValueRecord& value) {
    if (value.type.Has(kInterfaceMask) && value.unknown) {
        // Duplicating a structure or a named object would make another object.
        value.unknown->AddRef();
        // The reference counted above belongs to value_. It also keeps the object alive, so its
        // address cannot be reused by another object and comparing pointers stays reliable.
        value_.Set(OwnedTypeWord(value.Code()), value.unknown);
    } else {
        DuplicateValue(value_, value);
    }
}

bool ValueSnapshot::Matches(const ValueRecord& value) const {
    return AreIdentical(value_, value);
}

}  // namespace engine::runtime
