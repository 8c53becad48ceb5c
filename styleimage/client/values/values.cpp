#include "styleimage/client/values/values.h"

#include <ctime>
#include <utility>

#include "standins/qvlaz/qvlaz.h"

namespace styleimage::client {

using engine::TypeCode;

void ReleaseOwnedValue(ValueRecord& value) noexcept {
    if (value.type.OwnsPayload()) qvlaz::ReleasePayload(value);
}

const ValueRecord& GetEmptyValue() noexcept {
    static constexpr ValueRecord kEmpty;
    return kEmpty;
}

void StrHolderToValue(ValueRecord& value, const CStrHolder& holder) {
    if (holder.IsBorrowed()) {
        value.SetStaticString(holder.block);
    } else {
        value.SetOwnedString(holder.DuplicateBlock());
    }
}

void ValueToStrHolder(const ValueRecord& value, CStrHolder& holder) {
    if (value.Is(TypeCode::String)) {
        holder.Attach(CopyCountedString(value.string), HolderMode::Owned);
    } else {
        qvlaz::ToText[value.type.Index()](value, holder);
    }
}

bool ValueToBool(const ValueRecord& value) {
    return qvlaz::ToBool[value.type.Index()](value);
}

std::int32_t ValueToInt32(const ValueRecord& value) {
    return qvlaz::ToInt32[value.type.Index()](value);
}

std::int16_t ValueToInt16(const ValueRecord& value) {
    const std::int32_t number = ValueToInt32(value);
    if (std::in_range<std::int16_t>(number)) return static_cast<std::int16_t>(number);
    qvlaz::RaiseDescribedError(qvlaz::Int16Overflow);
    return 0;
}

double ValueToDouble(const ValueRecord& value) {
    return qvlaz::ToDouble[value.type.Index()](value);
}

ObjectPtr ValueToObject(const ValueRecord& value) {
    if (value.type.IsEngineObject()) return ObjectPtr{value.object};
    return ObjectPtr::Adopt(qvlaz::ObjectOfValue(value));
}

void ValueToObjectSlot(const ValueRecord& value, ObjectPtr& slot) {
    // The value may only borrow the object that the slot holds.
    const ObjectPtr previous = std::move(slot);
    ObjectPtr object = ValueToObject(value);
    if (!IsNullObject(object.get())) slot = std::move(object);
}

classlib::ComPtr<IUnknown> ValueToUnknown(const ValueRecord& value) {
    if (value.type.Has(engine::kInterfaceMask)) return classlib::ComPtr<IUnknown>{value.unknown};
    return classlib::ComPtr<IUnknown>::Adopt(qvlaz::InterfaceOfValue(value));
}

bool IsNullObject(IEngineObject* object) {
    return !object || !object->GetDispatch();
}

ObjectPtr DispatchToObject(IDispatch* dispatch) {
    return ObjectPtr::Adopt(qvlaz::ObjectForDispatch(dispatch));
}

CTime CTime::Now() noexcept {
    return {_time64(nullptr)};
}

void FillDateFromTime(engine::DateValue& date, CTime time) noexcept {
    constexpr int kFirstYear = 1900;
    date = {};
    std::tm local{};
    if (_localtime64_s(&local, &time.seconds) != 0) return;
    date.day = static_cast<std::uint8_t>(local.tm_mday);
    date.month = static_cast<std::uint8_t>(local.tm_mon + 1);
    date.year = static_cast<std::uint16_t>(local.tm_year + kFirstYear);
}

void DateValueFromTime(ValueRecord& value, CTime time) noexcept {
    FillDateFromTime(value.Payload<engine::DateValue>(), time);
    value.type = BaseTypeWord(TypeCode::Date);
}

void SetCurrentDateValue(ValueRecord& value) noexcept {
    ResetValue(value);
    DateValueFromTime(value, CTime::Now());
}

}  // namespace styleimage::client
