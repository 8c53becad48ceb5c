// The members of CMemStream that read values. A container is made whole, of nil values, before its items are
// read into it, so that whatever a failure leaves behind can be released like any other value.
#include <algorithm>
#include <vector>

#include "classlib/exception.h"
#include "classlib/scope_exit.h"
#include "engine/values/calendar/calendar_counts.h"
#include "engine/values/calendar/calendar_status.h"
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/conversion/number_values.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/objects/object_queries.h"
#include "engine/values/streams/binary_payload.h"
#include "engine/values/streams/item_format.h"
#include "engine/values/streams/mem_stream.h"
#include "engine/values/streams/persisted_object.h"

namespace engine {
namespace {

namespace format = item_format;

/// The shortest item is nil: a type code alone.
constexpr std::uint32_t kMinItemSize = sizeof(std::uint32_t);
constexpr std::uint32_t kMinEntrySize = sizeof(format::KeyTag) + sizeof(std::int32_t) + kMinItemSize;

constexpr bool IsConstantType(TypeCode code) {
    return (code >= TypeCode::Nil && code <= TypeCode::Binary) || code == TypeCode::AssocArray;
}

DateTimeValue CheckedDateTime(format::Date date, format::Time time) {
    DateTimeValue checked;
    if (!MakeDateTimeValue(checked, date.year, date.month, date.day, time.hourPlusOne, time.minutePlusOne,
                           time.secondPlusOne, time.hundredths)) {
        RaiseDateTimeError();
    }
    return checked;
}

class ItemReader {
public:
    ItemReader(CMemStream& stream, ValueAllocator allocator, ItemKinds kinds)
        : stream_(stream), allocator_(allocator), kinds_(kinds), unclaimedBytes_(stream.Remaining()) {}

    /// `out` is nil.
    void Read(ValueRecord& out) {
        CheckStackLimit();
        if (nesting_ > format::kMaxNesting) ThrowBadFormat();
        const classlib::ScopedValue deeper(nesting_, nesting_ + 1);

        const auto stored = stream_.Take<std::uint32_t>();
        const auto code = static_cast<TypeCode>(stored);
        if (stored > format::kLastTypeCode) ThrowBadFormat();
        if (kinds_ == ItemKinds::Constants && !IsConstantType(code)) ThrowBadFormat();
        ReadPayload(out, code);
    }

private:
    void ReadPayload(ValueRecord& out, TypeCode code) {
        switch (code) {
            using enum TypeCode;
            case Nil: return;
            case Boolean: return out.SetBoolean(stream_.Take<std::uint8_t>() != 0);
            case Int8: return out.SetInt8(stream_.Take<std::int8_t>());
            case Int16: return out.SetInt16(stream_.Take<std::int16_t>());
            case Int32: return out.SetInt32(stream_.Take<std::int32_t>());
            case Real4: return out.SetReal4(stream_.Take<float>());
            case Real8: return out.SetReal8(stream_.Take<double>());
            case Currency: return out.SetCurrency(stream_.Take<std::int64_t>());
            case Decimal: return ReadDecimal(out);
            case Date: return out.Set(BaseTypeWord(code), TakeDate());
            case Time: return out.Set(BaseTypeWord(code), TakeTime());
            case DateTime: return out.Set(BaseTypeWord(code), TakeDateTime());
            case Interval: return out.Set(BaseTypeWord(code), TakeInterval());
            case String: return ReadString(out);
            case Binary: return ReadBinary(out);
            case Object:
            case NamedObject: return ReadEngineObject(out, code);
            case Unknown: return out.SetOwnedUnknown(ReadPersistedObject(stream_).release());
            case Array: return ReadArray(out);
            case AssocArray: return ReadAssocArray(out);
            case Structure: classlib::ThrowNotSupportedException();
            default: classlib::ThrowOleException(E_INVALIDARG);
        }
    }

    /// The type word of a value whose payload comes from the allocator.
    TypeWord AllocatedType(TypeCode code) const {
        return allocator_.GivesOwnership() ? OwnedTypeWord(code) : BaseTypeWord(code);
    }

    void* AllocateCopy(const void* bytes, std::uint32_t length) const {
        return std::memcpy(allocator_.AllocateBytes(length), bytes, length);
    }

    /// Takes the number of items in a container. No two containers can claim the same bytes, so that nested
    /// ones cannot multiply the memory that a short stream asks for.
    std::uint32_t TakeItemCount(std::uint32_t bytesEach) {
        const std::uint32_t count = stream_.TakeCount(bytesEach);
        if (count * bytesEach > unclaimedBytes_) ThrowBadFormat();
        unclaimedBytes_ -= count * bytesEach;
        return count;
    }

    DateValue TakeDate() { return CheckedDateTime(stream_.Take<format::Date>(), {}).date; }
    TimeValue TakeTime() { return CheckedDateTime({}, stream_.Take<format::Time>()).time; }

    DateTimeValue TakeDateTime() {
        const auto date = stream_.Take<format::Date>();
        return CheckedDateTime(date, stream_.Take<format::Time>());
    }

    IntervalValue TakeInterval() {
        const auto [days, hours, minutes, seconds, hundredths] = stream_.Take<format::Interval>();
        IntervalValue interval;
        if (!SetIntervalParts(interval, days, hours, minutes, seconds, hundredths)) RaiseDateTimeError();
        return interval;
    }

    void ReadDecimal(ValueRecord& out) {
        DecimalValue decimal{stream_.Take<std::int8_t>(), stream_.Take<std::uint8_t>(), {}};
        if (decimal.Count() > DecimalValue::kMaxDigitBytes) ThrowBadFormat();
        std::copy_n(stream_.Take(decimal.Count()), decimal.Count(), decimal.digits);
        if (std::ranges::max(decimal.digits) >= DecimalValue::kBase) ThrowBadFormat();
        if (decimal.digits[0] == 0 && !decimal.IsZero()) ThrowBadFormat();

        if (allocator_.GivesOwnership()) return StoreDecimal(out, decimal);
        out.Set(AllocatedType(TypeCode::Decimal), AllocateCopy(&decimal, decimal.Size()));
    }

    void ReadString(ValueRecord& out) {
        const CountedString* text = stream_.TakeCountedString();
        if (text->IsEmpty()) return out.SetStaticString(&kEmptyString);
        CountedString* copy = allocator_.AllocateText(text->count);
        std::copy_n(text->Units(), text->count, copy->Units());
        out.Set(AllocatedType(TypeCode::String), copy);
    }

    void ReadBinary(ValueRecord& out) {
        const auto length = stream_.Take<std::uint32_t>();
        if (length == 0) return SetBinaryValue(out, 0, nullptr, BinaryMode::Static);
        const auto* bytes = static_cast<const std::uint8_t*>(AllocateCopy(stream_.Take(length), length));
        out.Set(AllocatedType(TypeCode::Binary), BinaryPayload{length, bytes});
    }

    void ReadEngineObject(ValueRecord& out, TypeCode code) {
        auto object = QueryEngineInterfaceFromUnknown(ReadPersistedObject(stream_).get());
        if (code == TypeCode::Object && !object->CanActAsObject()) RaiseRuntimeError(EngineError::NotObject);
        if (code == TypeCode::NamedObject && !object->CanActAsNamedObject()) {
            RaiseRuntimeError(EngineError::NotNamedObject);
        }
        out.Set(OwnedTypeWord(code), object.release());
    }

    void ReadArray(ValueRecord& out) {
        const std::uint32_t dimensionCount = stream_.TakeCount(sizeof(ArrayBound));
        const std::uint32_t count = TakeItemCount(kMinItemSize);
        if (dimensionCount > UINT16_MAX) ThrowBadFormat();
        std::vector<ArrayBound> bounds(dimensionCount);
        for (ArrayBound& bound : bounds) bound = stream_.TakeBound();
        const auto shape = MakeArrayShape(bounds, nullptr);
        if (TryArrayElementCount(*shape) != count) ThrowBadFormat();

        InitArrayValue(out, shape.get());
        for (ValueRecord& element : ElementsOf(ArrayOf(out))) Read(element);
    }

    void ReadAssocArray(ValueRecord& out) {
        const std::uint32_t count = TakeItemCount(kMinEntrySize);
        out.Set(AllocatedType(TypeCode::AssocArray), AssocArrayValue{});
        AssocArrayValue& array = AssocOf(out);
        ReserveAssocEntries(array, count, allocator_);
        while (array.count < count) Read(ReadKey(array)->value);
    }

    AssocEntry* ReadKey(AssocArrayValue& array) {
        if (stream_.Take<format::KeyTag>() == format::KeyTag::Number) {
            return AddLoadedAssocEntryByNumber(array, stream_.Take<std::int32_t>(), allocator_);
        }
        return AddLoadedAssocEntryByName(array, stream_.TakeCountedString(), allocator_);
    }

    CMemStream& stream_;
    const ValueAllocator allocator_;
    const ItemKinds kinds_;
    std::uint32_t unclaimedBytes_;
    std::uint32_t nesting_ = 0;
};

}  // namespace

void CMemStream::ReadValue(ValueRecord& out, ValueAllocator allocator, ItemKinds kinds) {
    out.SetNil();
    ReadItem(out, Take<format::Header>().version, allocator, kinds);
}

void CMemStream::ReadItem(ValueRecord& out, std::uint32_t version, ValueAllocator allocator,
                          ItemKinds kinds) {
    out.SetNil();
    CheckValueStreamVersion(version);
    ItemReader(*this, allocator, kinds).Read(out);
}

}  // namespace engine
