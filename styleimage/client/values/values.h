// Every argument and result that crosses to the engine DLL is one of its value records. The client reads and
// writes the simple ones itself, and leaves releasing and converting to the DLL, whose failures pass through
// as exceptions. A record that the client makes is a LocalValue, so it is released however its scope ends.
#pragma once

#include <cstdint>

#include "classlib/com_ptr.h"
#include "engine/values/calendar/calendar_types.h"
#include "engine/values/objects/engine_object.h"
#include "engine/values/record/value_record.h"
#include "styleimage/client/values/str_holder.h"

namespace styleimage::client {

using engine::IEngineObject;
using engine::ValueRecord;

/// One reference to a runtime object of the engine DLL.
using ObjectPtr = classlib::ComPtr<IEngineObject>;

/// Releases nothing.
inline void InitEmptyValue(ValueRecord& value) noexcept {
    value.SetNil();
}

void ReleaseOwnedValue(ValueRecord& value) noexcept;

inline void ResetValue(ValueRecord& value) noexcept {
    ReleaseOwnedValue(value);
    InitEmptyValue(value);
}

/// Starts empty and releases what it owns. It cannot move, since a record may point into itself.
struct LocalValue : ValueRecord {
    LocalValue() = default;
    LocalValue(const LocalValue&) = delete;
    LocalValue& operator=(const LocalValue&) = delete;
    ~LocalValue() { ReleaseOwnedValue(*this); }
};

/// What is passed for an optional argument that is left out.
const ValueRecord& GetEmptyValue() noexcept;

// These overwrite a record that owns nothing.

inline void MakeBoolValue(ValueRecord& value, bool flag) noexcept {
    value.SetBoolean(flag);
}

inline void MakeInt32Value(ValueRecord& value, std::int32_t number) noexcept {
    value.SetInt32(number);
}

/// Shares a borrowed block and duplicates any other.
void StrHolderToValue(ValueRecord& value, const CStrHolder& holder);

/// The text outlives the value.
void ValueToStrHolder(const ValueRecord& value, CStrHolder& holder);
bool ValueToBool(const ValueRecord& value);
std::int32_t ValueToInt32(const ValueRecord& value);
/// Raises the overflow error for a number that does not fit.
std::int16_t ValueToInt16(const ValueRecord& value);
double ValueToDouble(const ValueRecord& value);

/// The empty value gives the engine's Nothing, not null.
ObjectPtr ValueToObject(const ValueRecord& value);
/// Leaves the slot null for an object that cannot be used, such as Nothing.
void ValueToObjectSlot(const ValueRecord& value, ObjectPtr& slot);
classlib::ComPtr<IUnknown> ValueToUnknown(const ValueRecord& value);

/// True for null and for an object that cannot be used.
bool IsNullObject(IEngineObject* object);
/// The runtime object through which an automation object is called; null for null.
ObjectPtr DispatchToObject(IDispatch* dispatch);

/// Leaves the pointer as it is.
inline void DropHeldInterface(IUnknown* held) {
    if (held) held->Release();
}

/// Empties the slot. Answers what Release does, or 0 for a slot that was empty.
template <class Interface>
ULONG ReleaseInterfacePtr(Interface*& slot) {
    Interface* const held = std::exchange(slot, nullptr);
    return held ? held->Release() : 0;
}

/// A moment, in seconds since the start of 1970 (UTC).
struct CTime {
    std::int64_t seconds;

    static CTime Now() noexcept;
};

/// The local date of the moment; an unset date when it has none.
void FillDateFromTime(engine::DateValue& date, CTime time) noexcept;
/// Overwrites a record that owns nothing.
void DateValueFromTime(ValueRecord& value, CTime time) noexcept;
/// Releases what the record owns and makes it today's date.
void SetCurrentDateValue(ValueRecord& value) noexcept;

}  // namespace styleimage::client
