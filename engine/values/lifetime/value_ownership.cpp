// Giving a value a payload of its own. When that fails, the value still borrows the old one.
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/conversion/number_values.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/required_services.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/objects/nothing.h"
#include "engine/values/objects/standard_members.h"
#include "engine/values/record/subscript_block.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/stack/arg_frame.h"
#include "engine/values/text/byte_holder.h"
#include "engine/values/text/counted_string.h"

namespace engine {
namespace {

/// A named object is a value, not an identity: it is copied by its own DUPLICATOR member.
IEngineObject* DuplicateNamedObject(IEngineObject& object) {
    // Nothing is handed back as it is: no member is called and no reference is added.
    if (IsNothing(&object)) return &object;

    CArgFrame noArguments;
    ValueHolder copy;
    InvokeStandardMember(object, StandardMember::Duplicator, EngineError::NotNamedObject, DispatchKind::Get,
                         noArguments, copy);
    // The member may answer with a value of any type, so the result is tested before its object is
    // touched.
    if (!copy.Is(TypeCode::NamedObject)) RaiseRuntimeError(EngineError::NotNamedObject);
    // The caller gets a reference of its own, apart from the one in the holder, which ends with
    // this function.
    copy.object->AddRef();
    return copy.object;
}

// Replaces a borrowed block by a copy in the same place. The pointer changes only after the copy
// is complete: if copying raises, UniqueBlock frees the new bytes and the record still points at
// the block it borrowed. Null stays null.
void OwnSubscriptBlock(SubscriptBlock*& block) {
    if (!block) return;
    UniqueBlock<SubscriptBlock> copy{static_cast<SubscriptBlock*>(AllocBytes(ReferenceBlockSize(*block)))};
    CopySubscriptBlock(*copy, *block);
    block = copy.release();
}

// Handles the payloads that can hold further values. Copying them can nest, so the stack limit is
// tested before anything in the record has changed.
void OwnCompound(ValueRecord& value) {
    CheckStackLimit();
    switch (value.Code()) {
        case TypeCode::NamedObject: value.object = DuplicateNamedObject(*value.object); break;
        case TypeCode::Structure: value.object = StructureServices().CloneStructure(*value.object); break;
        // Source and destination are the same record: the borrowed array is read from it and the
        // new one is put in its place.
        case TypeCode::Array: CopyArrayValue(ArrayOf(value), ArrayOf(value)); break;
        case TypeCode::AssocArray: CopyAssocArray(AssocOf(value), AssocOf(value)); break;
        case TypeCode::Reference: OwnSubscriptBlock(value.reference.subscripts); break;
        case TypeCode::MemberReference:
            // The arguments come first because copying them can raise. At that point the object's
            // count has not been raised, so there is nothing to take back.
            OwnSubscriptBlock(value.member.arguments);
            value.member.object->AddRef();
            break;
        default: RaiseRuntimeError(EngineError::TypeMismatch);
    }
}

}  // namespace

void detail::OwnBorrowedPayload(ValueRecord& value) {
    if (value.type.IsInlineDecimal()) return RepointInlineDecimal(value);

    // Kept because the setters below may write a type word of their own. The flags the record came
    // with are put back from here.
    const TypeWord borrowed = value.type;
    switch (value.Code()) {
        case TypeCode::String: value.string = DuplicateCountedString(value.string); break;
        case TypeCode::Binary: SetBinaryValue(value, value.binary.View()); break;
        case TypeCode::Decimal:
            // The digits may turn out to fit inline, which is not the same as being owned.
            StoreDecimal(value, *value.decimal);
            // Only the kVariableMask bits come from the old type; the rest is what StoreDecimal
            // chose. Returning here keeps the last line from marking inline digits as owned.
            value.type = value.type.With(borrowed.bits & kVariableMask);
            return;
        case TypeCode::Object:
        case TypeCode::Unknown:
            // A null pointer has nothing to count, yet it is marked as owned like the others;
            // ReleaseCompound tests for null again.
            if (value.unknown) value.unknown->AddRef();
            break;
        default: OwnCompound(value);
    }
    value.type = borrowed.With(kOwnedBit);
}

// Like OwnBorrowedPayload, but an object is shared by one more reference instead of being
// duplicated, so no DUPLICATOR runs here. True says that this happened; for arrays the helpers
// supply the answer. DuplicateHeldObjects is what turns such references into copies.
bool detail::HoldBorrowedPayload(ValueRecord& target) {
    const TypeWord borrowed = target.type;
    bool held = false;
    switch (target.Code()) {
        case TypeCode::NamedObject:
        case TypeCode::Structure:
            target.object->AddRef();
            held = true;
            break;
        case TypeCode::Array: held = HoldArrayCopy(ArrayOf(target), ArrayOf(target)); break;
        case TypeCode::AssocArray: held = HoldAssocCopy(AssocOf(target), AssocOf(target)); break;
        // OwnBorrowedPayload has already set the final type, which for a decimal may be an inline
        // one, so the code below must not write it again.
        default: detail::OwnBorrowedPayload(target); return false;
    }
    target.type = borrowed.With(kOwnedBit);
    return held;
}

// Walks arrays and associative arrays to any depth and swaps each held object for a copy, in
// place. If a copy raises halfway, the elements already visited have their copies and the others
// still hold the originals, so each record can still be released.
void DuplicateHeldObjects(ValueRecord& value) {
    CheckStackLimit();
    switch (value.Code()) {
        case TypeCode::NamedObject:
        case TypeCode::Structure: {
            // A static object, such as Nothing, is shared rather than held.
            if (!value.type.Has(kOwnedBit)) return;
            IEngineObject* held = value.object;
            // The old reference is given up only after the copy exists. If copying raises, the
            // value still holds the old object. The owned bit stays set and now stands for the
            // copy.
            value.object = value.Is(TypeCode::NamedObject) ? DuplicateNamedObject(*held)
                                                           : StructureServices().CloneStructure(*held);
            held->Release();
            return;
        }
        case TypeCode::Array:
            for (ValueRecord& element : ElementsOf(ArrayOf(value))) DuplicateHeldObjects(element);
            return;
        case TypeCode::AssocArray:
            for (AssocEntry* entry = AssocOf(value).first; entry; entry = entry->next) {
                DuplicateHeldObjects(entry->value);
            }
            return;
        default: return;
    }
}

void HoldValue(ValueRecord& value) {
    if (!value.type.BorrowsPayload()) return;
    // Only objects with this bit are shared by reference; other borrowed payloads are copied.
    if (!value.type.Has(kNamedObjectBit)) return MakeValueOwned(value);
    value.object->AddRef();
    value.type = value.type.With(kOwnedBit);
}

}  // namespace engine
