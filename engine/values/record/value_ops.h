// Copying, moving, resolving, storing and releasing values: the engine's hot path. Each operation decides
// from the type word inline and leaves only the work on heap payloads to a call.
//
// A copy borrows its source's payload, a duplicate owns one of its own, a move passes ownership on. Except
// for StoreValue, they all overwrite the destination, which must own nothing. None of them touches the
// destination's second word or carries the source's variable attributes.
//
// Values hold containers that hold values, so the calls are defined above every kind of payload: in lifetime/
// (own, release, initialise) and in assignment/ (resolve, store).
#pragma once

#include <cstring>

#include "engine/values/record/value_record.h"

namespace engine {

namespace detail {

/// Replaces a borrowed pointer payload by one that the value owns.
void OwnBorrowedPayload(ValueRecord& value);
/// As OwnBorrowedPayload, but a named object or a structure, at any depth, is only held. True when one was.
bool HoldBorrowedPayload(ValueRecord& value);
void StoreValueInGeneral(ValueRecord& target, ValueRecord& source);

inline void CopyPayload(ValueRecord& target, const ValueRecord& source) {
    std::memmove(target.words, source.words, ValueRecord::kPayloadSize);
}

}  // namespace detail

inline void InitNilValue(ValueRecord& value) {
    value.SetNil();
}

/// Frees or releases the payload and clears the owned bit; the rest of the type word stays. However deeply
/// containers nest, it uses a bounded amount of stack.
void ReleaseValue(ValueRecord& value) noexcept;

inline void ReleaseValueIfOwned(ValueRecord& value) noexcept {
    if (value.type.OwnsPayload()) ReleaseValue(value);
}

/// Releases what the value owns and leaves it nil.
inline void ClearValue(ValueRecord& value) noexcept {
    ReleaseValueIfOwned(value);
    value.SetNil();
}

/// Gives a value that only borrows its payload a copy, or a reference, of its own.
inline void MakeValueOwned(ValueRecord& value) {
    if (value.type.BorrowsPayload()) detail::OwnBorrowedPayload(value);
}

/// Keeps a borrowed payload alive, for reading, while macro code may run. Unlike MakeValueOwned it never
/// makes another object of a structure or a named object, so the value must not be stored afterwards.
void HoldValue(ValueRecord& value);

/// Before a payload is changed in place: a static one is shared too, so it is copied like a borrowed one.
inline void MakeValueWritable(ValueRecord& value) {
    value.type = value.type.Without(kStaticBit);
    MakeValueOwned(value);
}

/// Aims the pointer of an inline decimal at the record's own digits; call it after moving records as bytes.
inline void RepointInlineDecimal(ValueRecord& value) noexcept {
    if (value.type.IsInlineDecimal()) value.decimal = value.Decimal();
}

/// A shallow copy, valid while the source keeps its payload. Returns the new type word.
inline TypeWord CopyValue(ValueRecord& target, const ValueRecord& source) noexcept {
    const TypeWord type = source.type.Without(kOwnedBit | kVariableMask);
    detail::CopyPayload(target, source);
    target.type = type;
    return type;
}

/// A copy that does not depend on the source.
inline void DuplicateValue(ValueRecord& target, const ValueRecord& source) {
    if (CopyValue(target, source).BorrowsPayload()) detail::OwnBorrowedPayload(target);
}

/// A copy that owns what it holds, made without running macro code: a named object or a structure, at any
/// depth, is held rather than copied. True when there was one.
inline bool HoldCopyOfValue(ValueRecord& target, const ValueRecord& source) {
    return CopyValue(target, source).BorrowsPayload() && detail::HoldBorrowedPayload(target);
}

/// Gives each named object and structure that a held copy holds a copy of its own. It may run macro code,
/// which can change anything but the copy.
void DuplicateHeldObjects(ValueRecord& value);

/// Passes the payload on as it is held: a borrowed one stays borrowed. The source keeps all but its owned
/// bit.
inline void MoveValueRaw(ValueRecord& target, ValueRecord& source) noexcept {
    const TypeWord type = source.type;
    source.type = type.Without(kOwnedBit);
    detail::CopyPayload(target, source);
    target.type = type.Without(kVariableMask);
    RepointInlineDecimal(target);
}

/// Passes an owned payload on and duplicates a borrowed one.
inline void MoveValue(ValueRecord& target, ValueRecord& source) {
    MoveValueRaw(target, source);
    MakeValueOwned(target);
}

/// Dereferences the value in place once, and again for as long as it has a bit of the mask. False when a
/// step finds no such subscript.
bool TryResolveValueOnce(ValueRecord& value, TypeMask mask);

/// As TryResolveValueOnce, but a missing subscript is an error.
void ResolveValue(ValueRecord& value, TypeMask mask);

inline bool TryResolveValue(ValueRecord& value, TypeMask mask) {
    return !value.type.Has(mask) || TryResolveValueOnce(value, mask);
}

inline void ResolveValueIfFlagged(ValueRecord& value, TypeMask mask) {
    if (value.type.Has(mask)) ResolveValue(value, mask);
}

inline void CopyAndResolveValue(ValueRecord& target, const ValueRecord& source, TypeMask mask) {
    if (CopyValue(target, source).Has(mask)) ResolveValue(target, mask);
}

/// For a source that is known to be indirect.
inline void CopyValueResolved(ValueRecord& target, const ValueRecord& source, TypeMask mask) {
    CopyValue(target, source);
    ResolveValue(target, mask);
}

inline void DuplicateValueResolved(ValueRecord& target, const ValueRecord& source, TypeMask mask) {
    CopyAndResolveValue(target, source, mask);
    MakeValueOwned(target);
}

/// A source that needs resolving keeps what it owns.
inline void MoveValueResolved(ValueRecord& target, ValueRecord& source, TypeMask mask) {
    if (source.type.Has(mask)) {
        DuplicateValueResolved(target, source, mask);
    } else {
        MoveValue(target, source);
    }
}

/// The store into a variable, element or field: releases the old value, and converts the new one when the
/// target is declared. The target owns its new payload before the old one goes, so the source may be part of
/// the target. What the source owned may pass to the target; the caller still releases the source.
inline void StoreValue(ValueRecord& target, ValueRecord& source) {
    const TypeWord type = source.type.Without(kVariableMask);
    if (!type.Has(kPointerBit | kExpressionBit)) [[likely]] {
        if (!target.type.Has(kOwnedBit | kDeclaredBit)) {
            CopyValue(target, source);
            return;
        }
        if (target.type == type.With(kDeclaredBit) && source.assignKind != DispatchKind::PutRef) {
            detail::CopyPayload(target, source);
            return;
        }
    }
    detail::StoreValueInGeneral(target, source);
}

/// Makes a record that owns nothing a declared variable holding its type's initial value; one that is
/// declared already stays as it is. The descriptor must outlive the variable.
void InitDeclaredValue(ValueRecord& value, const TypeDescriptor* descriptor);

/// A value that starts nil and releases what it owns when it goes out of scope.
struct ValueHolder : ValueRecord {
    ValueHolder() = default;
    ValueHolder(ValueHolder&& other) noexcept : ValueRecord() { MoveValueRaw(*this, other); }
    ValueHolder& operator=(ValueHolder&& other) noexcept {
        ValueHolder taken(static_cast<ValueHolder&&>(other));
        ReleaseValueIfOwned(*this);
        MoveValueRaw(*this, taken);
        return *this;
    }
    ~ValueHolder() { ReleaseValueIfOwned(*this); }
};

/// A shallow copy of the value, resolved for as long as it has a bit of the mask.
inline ValueHolder ResolvedCopy(const ValueRecord& value, TypeMask mask) {
    ValueHolder copy;
    CopyAndResolveValue(copy, value, mask);
    return copy;
}

}  // namespace engine
