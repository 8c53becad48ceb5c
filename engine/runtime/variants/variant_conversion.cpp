/*
 * Translates between VARIANTs and engine values in both directions. Inward, ReadVariant follows
 * by-reference links and then hands over to ReadArray, ReadByReference or ReadData; outward,
 * ValueToVariant chooses by type code and wraps containers and other unmatched types in automation
 * objects. The optional holders decide how references and arrays are treated: with them, the other
 * side works on shared storage for the length of a call, without them everything is copied.
 * Ownership passes through UniqueVariant and ValueHolder, so an error on the way releases what was
 * built.
 */
#include "engine/runtime/variants/variant_conversion.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/runtime/objects/error_object.h"
#include "engine/runtime/variants/by_ref_arguments.h"
#include "engine/runtime/variants/ole_date.h"
#include "engine/runtime/variants/safe_array_object.h"
#include "engine/runtime/variants/value_objects.h"
#include "engine/values/errors/current_error.h"
#include "engine/values/objects/nothing.h"
#include "engine/values/objects/object_queries.h"

namespace engine::runtime {
namespace {

using classlib::UniqueVariant;

constexpr VARTYPE kVariantByReference = VT_BYREF | VT_VARIANT;

template <class Signed, class Unsigned>
bool Fits(Unsigned number) {
    // An unsigned number has no lower bound to check. For a BYTE the limit is 127, so 127 becomes
    // an Int8 and 128 an Int16.
    return number <= static_cast<Unsigned>(std::numeric_limits<Signed>::max());
}

void ReadDispatch(ValueRecord& value, IDispatch* object) {
    // A null IDispatch becomes the Nothing object, whereas a null IUnknown becomes nil in
    // ReadUnknown.
    if (object) {
        QueryEngineInterface(object)->GetEngineValue(value);
    } else {
        SetNothing(value);
    }
}

void ReadUnknown(ValueRecord& value, IUnknown* object) {
    if (!object) return value.SetNil();
    // The VARIANT keeps its own reference, so the value needs one more.
    object->AddRef();
    value.SetOwnedUnknown(object);
}

void ReadError(ValueRecord& value, SCODE code) {
    // CreateErrorObjectValue is given no code and works from the recorded error, so recording
    // comes first. The pending state is cleared because the code arrives here as data and is not
    // to be raised.
    RecordHresultError(code);
    ClearPendingError();
    CreateErrorObjectValue(value);
}

template <class T>
T Read(const void* data) {
    return *static_cast<const T*>(data);
}

/// Converts the payload of a VARIANT, or what a by-reference VARIANT points at. An unsigned number takes the
/// signed type of its size when it fits there, else the next wider one.
void ReadData(ValueRecord& value, VARTYPE type, const void* data) {
    switch (type) {
        case VT_EMPTY:
        case VT_NULL: return value.SetNil();
        case VT_BOOL: return value.SetBoolean(Read<VARIANT_BOOL>(data) != VARIANT_FALSE);
        case VT_I1: return value.SetInt8(Read<std::int8_t>(data));
        case VT_I2: return value.SetInt16(Read<SHORT>(data));
        case VT_I4:
        case VT_INT: return value.SetInt32(Read<LONG>(data));
        case VT_UI1: {
            const auto number = Read<BYTE>(data);
            return Fits<std::int8_t>(number) ? value.SetInt8(number) : value.SetInt16(number);
        }
        case VT_UI2: {
            const auto number = Read<USHORT>(data);
            return Fits<std::int16_t>(number) ? value.SetInt16(number) : value.SetInt32(number);
        }
        case VT_UI4:
        case VT_UINT: {
            const auto number = Read<ULONG>(data);
            // No wider integer is used, but a double holds every 32-bit number exactly: 4000000000
            // becomes a Real8 without loss, while 2147483647 still fits an Int32.
            return Fits<std::int32_t>(number) ? value.SetInt32(number) : value.SetReal8(number);
        }
        case VT_R4: return value.SetReal4(Read<FLOAT>(data));
        case VT_R8: return value.SetReal8(Read<DOUBLE>(data));
        case VT_CY: return value.SetCurrency(Read<CY>(data).int64);
        case VT_DATE: return DateTimeFromOleDate(value, Read<DATE>(data));
        case VT_BSTR: {
            const auto text = Read<BSTR>(data);
            return text ? value.SetOwnedString(CountedStringFromBstr(text)) : value.SetNil();
        }
        case VT_DISPATCH: return ReadDispatch(value, Read<IDispatch*>(data));
        case VT_UNKNOWN: return ReadUnknown(value, Read<IUnknown*>(data));
        case VT_ERROR: return ReadError(value, Read<SCODE>(data));
        default: RaiseRuntimeError(EngineError::TypeMismatch);
    }
}

VARTYPE BareType(const VARIANT& variant) {
    // VT_ARRAY | VT_BYREF | VT_I4 gives VT_I4.
    return variant.vt & ~(VT_ARRAY | VT_BYREF);
}

void ReadArray(ValueRecord& value, const VARIANT& variant, ByRefArgList* holders) {
    SAFEARRAY* array = variant.parray;
    // A by-reference array has one more level of indirection, and either pointer may be null.
    if (V_ISBYREF(&variant)) array = variant.pparray ? *variant.pparray : nullptr;
    auto object = MakeObject<CYmrSafeArrayObj>(BareType(variant), array);
    // With holders the object works on the caller's array until the loan ends. Without them the
    // loan ends here, so the object has its own copy before the value receives it; if copying
    // fails, the value has not been touched.
    if (holders) {
        holders->AddLoan(*object);
    } else {
        object->EndLoan(CYmrSafeArrayObj::StillNeeded::Yes);
    }
    SetObjectValue(value, std::move(object));
}

void ReadVariant(ValueRecord& value, const VARIANT& variant, ByRefArgList* holders);

void ReadByReference(ValueRecord& value, const VARIANT& variant, ByRefArgList* holders) {
    const VARTYPE type = BareType(variant);
    // The type is checked even if the pointer is null. A null pointer of an accepted type leaves
    // the target empty.
    if (!IsConvertibleElementType(type)) RaiseRuntimeError(EngineError::TypeMismatch);
    ValueHolder target;
    // FollowChain has already stopped at the last link, so the inner VARIANT is not by reference
    // and this recursion goes no deeper.
    if (variant.byref && type == VT_VARIANT) {
        ReadVariant(target, *variant.pvarVal, holders);
    } else if (variant.byref) {
        ReadData(target, type, variant.byref);
    }

    // A container that the engine has lent out comes back as a reference already.
    if (holders && !target.Is(TypeCode::Reference)) {
        // The value refers to a record that the holders keep, so it must not outlive them. They
        // also get the type and address of the caller's data.
        MakeReferenceValue(value, holders->AddIncoming(type, variant.byref, std::move(target)));
    } else {
        MoveValueRaw(value, target);
    }
}

/// The last of a chain of by-reference VARIANTs. A chain longer than any caller builds may be a cycle.
const VARIANT& FollowChain(const VARIANT& first) {
    constexpr int kLongestChain = 1024;
    const VARIANT* link = &first;
    for (int length = 1; length <= kLongestChain; ++length, link = link->pvarVal) {
        // This stops at the last VARIANT that is itself by reference, not at the data. If A points
        // at B and B at C, which holds a VT_I4, B is returned, and ReadByReference still knows the
        // address of C.
        if (link->vt != kVariantByReference || !link->pvarVal || !V_ISBYREF(link->pvarVal)) return *link;
    }
    RaiseRuntimeError(EngineError::TypeMismatch);
}

void ReadVariant(ValueRecord& value, const VARIANT& outermost, ByRefArgList* holders) {
    const VARIANT& variant = FollowChain(outermost);
    if (V_ISARRAY(&variant)) {
        ReadArray(value, variant, holders);
    } else if (V_ISBYREF(&variant)) {
        ReadByReference(value, variant, holders);
    } else {
        // The payload members of the VARIANT union share one address, so ReadData can read a
        // direct payload just as it reads one behind a pointer.
        ReadData(value, variant.vt, &variant.llVal);
    }
}

template <class Data>
UniqueVariant MakeVariant(VARTYPE type, Data data) {
    UniqueVariant variant;
    variant.vt = type;
    // The bits are copied as they are, and UniqueVariant frees them later. A pointer passed in
    // must therefore bring its own reference or allocation.
    std::memcpy(&variant.llVal, &data, sizeof data);
    return variant;
}

UniqueVariant InterfaceVariant(VARTYPE type, IUnknown* object) {
    if (object) object->AddRef();
    return MakeVariant(type, object);
}

/// A value that has no VARIANT type leaves inside an automation object.
UniqueVariant WrapValue(ValueHolder value) {
    ObjectPtr object;
    switch (value.Code()) {
        case TypeCode::Array: object = MakeObject<CYmrFArrayObj>(std::move(value)); break;
        case TypeCode::AssocArray: object = MakeObject<CYmrArrayObj>(std::move(value)); break;
        default: object = MakeObject<CYmrDataObj>(std::move(value)); break;
    }
    // InterfaceVariant counts a reference for the VARIANT, and the local pointer gives up its own
    // on return, which leaves the VARIANT to keep the object alive.
    return InterfaceVariant(VT_DISPATCH, object->GetDispatch());
}

/// Even a static payload is copied: the object may outlive its unit, and its client may change it.
ValueHolder PrivateCopy(const ValueRecord& value) {
    ValueHolder copy;
    // The static bit has to go before MakeValueOwned, so that a static payload is not taken for
    // one that needs no copy.
    copy.type = CopyValue(copy, value).Without(kStaticBit);
    MakeValueOwned(copy);
    return copy;
}

}  // namespace

void VariantToValue(ValueRecord& value, const VARIANT& variant) {
    ReadVariant(value, variant, nullptr);
    if (value.Is(TypeCode::Reference)) {
        // A container that the engine has lent out: the value may be kept for longer than its variable lives.
        ResolveValue(value, kDeferredMask);
        MakeValueOwned(value);
    }
}

void MoveVariantToValue(ValueRecord& value, UniqueVariant variant) {
    // Only a direct array belongs to this VARIANT. One behind a pointer belongs to somebody else
    // and has to be copied.
    if (!V_ISARRAY(&variant) || V_ISBYREF(&variant)) return VariantToValue(value, variant);
    // The type is read before release gives the contents away. From then on the local owner frees
    // the array, also when creating the object fails.
    const VARTYPE elementType = BareType(variant);
    classlib::UniqueSafeArray array{variant.release().parray};
    SetObjectValue(value, MakeObject<CYmrSafeArrayObj>(elementType, std::move(array)));
}

void ArgumentToValue(ValueRecord& value, const VARIANT& variant, ByRefArgList& holders) {
    // Automation marks an omitted argument with this error code. It has to be caught here, or
    // ReadVariant would turn it into an error object.
    if (variant.vt == VT_ERROR && variant.scode == DISP_E_PARAMNOTFOUND) return value.SetNil();
    ReadVariant(value, variant, &holders);
}

bool IsConvertibleElementType(VARTYPE type) {
    // VT_EMPTY and VT_NULL are missing although ReadData accepts them, as they carry no data to
    // point at. VT_VARIANT is listed although ReadData refuses it, because ReadByReference handles
    // it itself.
    static constexpr VARTYPE kTypes[] = {VT_VARIANT, VT_BSTR, VT_I4,   VT_I2,       VT_R8,      VT_BOOL,
                                         VT_I1,      VT_INT,  VT_UI1,  VT_UI2,      VT_UI4,     VT_UINT,
                                         VT_R4,      VT_CY,   VT_DATE, VT_DISPATCH, VT_UNKNOWN, VT_ERROR};
    return std::ranges::find(kTypes, type) != std::end(kTypes);
}

UniqueVariant ValueToVariant(const ValueRecord& value) {
    switch (value.Code()) {
        using enum TypeCode;
        case Nil: return {};
        case Boolean: return MakeVariant<VARIANT_BOOL>(VT_BOOL, value.int8 ? VARIANT_TRUE : VARIANT_FALSE);
        // An Int8 is widened to VT_I2, so it comes back into the engine as an Int16.
        case Int8: return MakeVariant<SHORT>(VT_I2, value.int8);
        case Int16: return MakeVariant(VT_I2, value.int16);
        case Int32: return MakeVariant(VT_I4, value.int32);
        case Real4: return MakeVariant(VT_R4, value.real4);
        case Real8: return MakeVariant(VT_R8, value.real8);
        case Currency: return MakeVariant(VT_CY, value.currency);
        // VT_DATE always has both parts, so the missing one is filled with its default value, here
        // the time and in the next case the date.
        case Date: return MakeVariant(VT_DATE, OleDateFromDateTime({{}, value.Payload<DateValue>()}));
        case Time: return MakeVariant(VT_DATE, OleDateFromDateTime({value.Payload<TimeValue>(), {}}));
        case DateTime: return MakeVariant(VT_DATE, OleDateFromDateTime(value.Payload<DateTimeValue>()));
        case String: return MakeVariant(VT_BSTR, MakeBstr(value.string->View()).release());
        case Object:
        case NamedObject:
        // The VARIANT gets a counted reference to the object itself, not a copy.
        case Structure: return InterfaceVariant(VT_DISPATCH, value.object->GetDispatch());
        case Unknown: return InterfaceVariant(VT_UNKNOWN, value.unknown);
        case Decimal:
        case Interval:
        case Binary:
        case Array:
        case AssocArray: return WrapValue(PrivateCopy(value));
        case Reference: return ReferenceToVariant(value, nullptr);
        default: RaiseRuntimeError(EngineError::TypeMismatch);
    }
}

UniqueVariant ValueToVariant(ValueRecord& value, VariantMode mode, ByRefArgList* holders) {
    // References come first, so a variable that holds nil is still passed by reference and not
    // reported as missing.
    if (value.Is(TypeCode::Reference)) return ReferenceToVariant(value, holders);
    if (mode == VariantMode::Argument && value.IsNil()) return MakeVariant(VT_ERROR, DISP_E_PARAMNOTFOUND);
    // Only a container that owns its payload can be moved. A borrowed one is copied even in Move
    // mode, since its owner still needs it.
    if (mode == VariantMode::Copy || !value.type.IsContainer() || !value.type.OwnsPayload()) {
        return ValueToVariant(value);
    }
    ValueHolder taken;
    // The payload changes hands without copying any element, and WrapValue passes it on to the
    // object.
    MoveValueRaw(taken, value);
    return WrapValue(std::move(taken));
}

UniqueVariant ReferenceToVariant(const ValueRecord& reference, ByRefArgList* holders) {
    const ValueRecord* variable = holders ? FindReferencedVariable(reference) : nullptr;
    if (!variable) {
        ValueHolder target = ResolvedCopy(reference, kDeferredMask);
        // The target is a temporary copy, so Move lets a container in it go straight into the
        // wrapping object instead of being copied again.
        return ValueToVariant(target, VariantMode::Move);
    }
    // A container leaves as an object of the holders that works on the variable, so the client's
    // changes need no copying back.
    if (variable->type.IsContainer())
        return InterfaceVariant(VT_DISPATCH, &holders->AddOutgoingArray(reference));

    // The client gets a pointer into this VARIANT, which the holders own, so it must stay where it
    // is for the whole call.
    VARIANT& held = holders->AddOutgoing(reference, ValueToVariant(*variable));
    // A declared Int32 variable leaves as VT_BYREF | VT_I4, which tells the client to store
    // nothing but that type. An undeclared one leaves as a by-reference VARIANT that can take
    // another type. So does an empty one, because VT_EMPTY has no by-reference form.
    const bool keepsType = variable->type.IsDeclared() && held.vt != VT_EMPTY;
    if (keepsType) return MakeVariant(held.vt | VT_BYREF, &held.llVal);
    return MakeVariant(kVariantByReference, &held);
}

CountedString* CountedStringFromBstr(BSTR text) {
    // A null BSTR counts as an empty text, and SysStringLen gives 0 for it. Using the stored
    // length keeps zero characters inside the text.
    return MakeCountedString({text ? text : L"", SysStringLen(text)});
}

classlib::UniqueBstr MakeBstr(std::wstring_view text) {
    // The length is passed along because a string view need not be terminated and may contain zero
    // characters.
    classlib::UniqueBstr copy{SysAllocStringLen(text.data(), text.size())};
    if (!copy) classlib::ThrowMemoryException();
    return copy;
}

}  // namespace engine::runtime
