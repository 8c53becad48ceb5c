/*
 * Writes one described argument into an engine value record. MarshalArgument switches on the type
 * code: small scalars are read from the argument itself, the other values through its pointer.
 * Strings, objects and arrays leave the slot with a copy or a counted reference of its own, while
 * static bytes, the empty string, Nothing and references are only pointed at. No slot is released
 * first, so it must own nothing on entry.
 */
#include "styleimage/client/invoke/typed_arg.h"

#include "standins/qvlaz/qvlaz.h"

namespace styleimage::client {
namespace {

using engine::TypeCode;

/// What the argument points at. Records and objects were handed in as changeable.
template <class T>
T* Target(const CTypedArg& argument) {
    // The cast checks nothing, so T must be the type that the argument's factory took for this
    // type code.
    return static_cast<T*>(const_cast<void*>(argument.pointer));
}

// Copies the payload as it stands under the base type word, so it suits only payloads that need no
// release.
template <class Payload>
void MarshalCopy(ValueRecord& slot, const CTypedArg& argument) {
    slot.Set(BaseTypeWord(argument.code), *Target<const Payload>(argument));
}

void MarshalDate(ValueRecord& slot, const CTypedArg& argument) {
    // For a date, ownership tells what the pointer points at: 1 means a DateValue, copied as it
    // is, and 2 a CTime, which is converted. Any other number leaves the slot alone.
    if (argument.ownership == CTypedArg::kPackedDate) {
        MarshalCopy<engine::DateValue>(slot, argument);
    } else if (argument.ownership == CTypedArg::kTimeValue) {
        DateValueFromTime(slot, *Target<const CTime>(argument));
    }
}

void MarshalString(ValueRecord& slot, const wchar_t* text) {
    // Null and empty text share one constant, so nothing is allocated for them. Other text is
    // copied, and the caller's buffer is not needed afterwards.
    if (text && *text) {
        slot.SetOwnedString(NewCountedString(text));
    } else {
        slot.SetStaticString(&engine::kEmptyString);
    }
}

void MarshalBinary(ValueRecord& slot, const BinaryHolder& holder) {
    if (holder.mode == HolderMode::Static) {
        // The record points at the holder's own bytes, which must stay valid for as long as the
        // record is in use.
        slot.Set(StaticTypeWord(TypeCode::Binary), engine::BinaryPayload{holder.length, holder.bytes});
    } else {
        const std::uint8_t* const copy = qvlaz::DuplicateBytes(holder.bytes, holder.length);
        slot.Set(OwnedTypeWord(TypeCode::Binary), engine::BinaryPayload{holder.length, copy});
    }
}

void MarshalObject(ValueRecord& slot, IEngineObject* object) {
    // The static bit marks Nothing as shared, so that the slot does not count as the owner of a
    // reference that was never added.
    if (!object) return slot.Set(qvlaz::NothingRecord.type.With(engine::kStaticBit), qvlaz::Nothing);
    // This reference belongs to the slot; the caller keeps its own.
    object->AddRef();
    slot.SetOwnedObject(object);
}

void MarshalAssocArray(ValueRecord& slot, const engine::AssocArrayValue& array) {
    // The copy is made in a local, so an exception while copying leaves the slot as it was.
    engine::AssocArrayValue copy;
    qvlaz::InitAssocPayload(copy);
    qvlaz::CopyAssocPayload(copy, array);
    slot.Set(OwnedTypeWord(TypeCode::AssocArray), copy);
}

void MarshalUnknown(ValueRecord& slot, IUnknown* object) {
    // Null becomes nil here, not Nothing as in MarshalObject.
    if (!object) return slot.SetNil();
    object->AddRef();
    slot.SetOwnedUnknown(object);
}

}  // namespace

void MarshalArgument(ValueRecord& slot, const CTypedArg& argument) {
    switch (argument.code) {
        using enum TypeCode;
        case Nil: return slot.SetNil();
        case Boolean: return slot.SetBoolean(argument.integer != 0);
        // The factory widened the number to 32 bits, so the cast gives back the same value: -5 is
        // held as -5 and comes out as -5.
        case Int8: return slot.SetInt8(static_cast<std::int8_t>(argument.integer));
        case Int16: return slot.SetInt16(static_cast<std::int16_t>(argument.integer));
        case Int32: return slot.SetInt32(argument.integer);
        case Real4: return slot.SetReal4(argument.real4);
        case Real8: return slot.SetReal8(argument.real8);
        // Passed by pointer and counted in units of 1/10000, so 12.50 arrives as 125000.
        case Currency: return slot.SetCurrency(*Target<const std::int64_t>(argument));
        case Decimal: return qvlaz::StoreDecimalDigits(slot, *Target<const engine::DecimalValue>(argument));
        case Date: return MarshalDate(slot, argument);
        case Time: return MarshalCopy<engine::TimeValue>(slot, argument);
        case DateTime: return MarshalCopy<engine::DateTimeValue>(slot, argument);
        case Interval: return MarshalCopy<engine::IntervalValue>(slot, argument);
        case String: return MarshalString(slot, Target<const wchar_t>(argument));
        case Binary: return MarshalBinary(slot, *Target<const BinaryHolder>(argument));
        case Object: return MarshalObject(slot, Target<IEngineObject>(argument));
        case AssocArray: return MarshalAssocArray(slot, *Target<const engine::AssocArrayValue>(argument));
        // Nothing is copied: the slot refers to the caller's variable, which must outlive the call
        // and shows what the callee writes to it.
        case Reference: return slot.SetReference(Target<ValueRecord>(argument));
        case Unknown: return MarshalUnknown(slot, Target<IUnknown>(argument));
        default: return;
    }
}

}  // namespace styleimage::client
