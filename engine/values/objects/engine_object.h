// Everything that a macro can hold as an object presents this interface: the engine's own objects, compiled
// units, structures, and the proxies of outside objects. It is an IDispatch for outside clients, followed by
// the slots through which the engine calls members with its own values. Those slots raise engine errors.
//
// Other modules rely on the order of the slots: add none, overload none, and give it no virtual destructor.
#pragma once

#include <cstdint>

#include "classlib/win32.h"
#include "engine/values/record/value_record.h"

namespace engine {

class CArgFrame;
struct IEngineObject;
struct IEngineTypeInfo;

/// The members that the engine itself asks an object for.
enum class StandardMember : std::uint32_t {
    DefaultCollections,
    Current,
    Item,
    Raise,
    NewEnum,
    Duplicator,
    IsExistIn,
};

inline constexpr const wchar_t* kStandardMemberNames[] = {
    L"DEFAULTCOLLECTIONS", L"CURRENT", L"ITEM", L"RAISE", L"_NEWENUM", L"DUPLICATOR", L"ISEXISTIN",
};
inline constexpr std::uint32_t kStandardMemberCount = std::size(kStandardMemberNames);

constexpr const wchar_t* StandardMemberName(StandardMember member) {
    return kStandardMemberNames[static_cast<std::uint32_t>(member)];
}

inline constexpr DISPID kNoMember = DISPID_UNKNOWN;
inline constexpr DISPID kDefaultMember = DISPID_VALUE;

/// How a call binds its arguments. One flag byte for each declared parameter follows the record.
struct ParameterRecord {
    static constexpr std::uint8_t kDeferred = 1;      ///< The argument is passed as an expression.
    static constexpr std::uint8_t kRestDeferred = 2;  ///< So are this argument and all behind it.

    std::uint16_t minimumCount;
    std::uint16_t declaredCount;

    const std::uint8_t* Flags() const { return reinterpret_cast<const std::uint8_t*>(this + 1); }
};

/// Goes from an object to one that a member path names. Returns a new reference.
using PathHandler = IEngineObject* (*)(IEngineObject& object);

struct IEngineObject : IDispatch {
    // Slot 7.
    virtual HRESULT __stdcall GetEngineTypeInfo(UINT index, LCID locale, IEngineTypeInfo** info) = 0;

    // Slots 8 to 10: kNoMember when there is no such member.
    virtual DISPID __stdcall MemberIdByCode(StandardMember member) = 0;
    virtual DISPID __stdcall MemberIdByName(const wchar_t* name) = 0;
    virtual DISPID __stdcall MemberIdByFoldedName(const wchar_t* foldedName, std::uint32_t hash) = 0;

    /// Slot 11: 0 when the id belongs to the member of this folded name, else -1.
    virtual int __stdcall IsMember(DISPID id, const wchar_t* foldedName) = 0;

    /// Slot 12: null when there is no such member.
    virtual const ParameterRecord* __stdcall MemberKind(DISPID id, DispatchKind kind, bool* isMethod) = 0;

    /// Slot 13. The name may be null. `result` comes in nil; the value of a put is in the frame's last slot.
    virtual void __stdcall InvokeMember(DISPID id, const wchar_t* name, DispatchKind kind,
                                        CArgFrame& arguments, ValueRecord& result) = 0;

    /// Slot 14: a short cut over the first segments of a member path, or null. `count` comes in as the
    /// segments that are left and goes out as those that the handler covers.
    virtual PathHandler __stdcall FindPathHandler(const wchar_t* const* segments, std::uint32_t& count) = 0;

    /// Slot 15: InvokeMember with the extra word of a member reference.
    virtual void __stdcall InvokeMemberEx(DISPID id, const wchar_t* name, DispatchKind kind,
                                          CArgFrame& arguments, ValueRecord& result, std::uint32_t extra) = 0;

    /// Slot 16: the name of the type if its objects are named objects, else null.
    virtual const CountedString* __stdcall NamedObjectType() = 0;

    // Slots 17 and 18.
    virtual bool __stdcall CanActAsObject() = 0;
    virtual bool __stdcall CanActAsNamedObject() = 0;

    /// Slot 19: what outside code is given for this object, without a new reference. Null for Nothing.
    virtual IDispatch* __stdcall GetDispatch() = 0;

    /// Slot 20: overwrites `result` with the value that the object stands for, which is usually itself.
    virtual void __stdcall GetEngineValue(ValueRecord& result) = 0;

    /// Slot 21: the class-library object of which this interface is a part, or null.
    virtual void* __stdcall GetOwner() = 0;
};

/// An IEnumVARIANT that also serves the engine's loops. Its own two slots raise engine errors.
struct IEngineEnumerator : IEnumVARIANT {
    static constexpr int kDelivered = 0;
    static constexpr int kEnd = -1;

    /// Slot 7: overwrites `value` with the next element, which may only borrow its payload.
    virtual int __stdcall NextValue(ValueRecord& value) = 0;

    /// Slot 8: makes the next element its collection's current one, for the SCAN statement.
    virtual int __stdcall ScanNext() = 0;
};

}  // namespace engine
