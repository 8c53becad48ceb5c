// The members of CMemStream that write values.
#include "classlib/exception.h"
#include "classlib/scope_exit.h"
#include "engine/values/calendar/calendar_types.h"
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/numbers/decimal.h"
#include "engine/values/streams/item_format.h"
#include "engine/values/streams/mem_stream.h"
#include "engine/values/streams/persisted_object.h"

namespace engine {
namespace {

namespace format = item_format;

class ItemWriter {
public:
    explicit ItemWriter(CMemStream& stream) : stream_(stream) {}

    void Write(const ValueRecord& value) {
        CheckStackLimit();
        if (nesting_ > format::kMaxNesting) classlib::ThrowOleException(E_INVALIDARG);
        const classlib::ScopedValue deeper(nesting_, nesting_ + 1);
        stream_.Put(static_cast<std::uint32_t>(value.Code()));
        WritePayload(value);
    }

private:
    void WritePayload(const ValueRecord& value) {
        switch (value.Code()) {
            using enum TypeCode;
            case Nil: return;
            case Boolean:
            case Int8: return stream_.Put<std::int8_t>(value.int8);
            case Int16: return stream_.Put<std::int16_t>(value.int16);
            case Int32:
            case Real4: return stream_.PutBytes(value.words, sizeof(std::int32_t));
            case Real8:
            case Currency: return stream_.PutBytes(value.words, sizeof(std::int64_t));
            case Decimal: return WriteDecimal(value.Decimal());
            case Date: return WriteDate(value.Payload<DateValue>());
            case Time: return WriteTime(value.Payload<TimeValue>());
            case DateTime: return WriteDateTime(value.Payload<DateTimeValue>());
            case Interval: return WriteInterval(value.Payload<IntervalValue>());
            case String: return stream_.PutCountedString(value.string);
            case Binary: return WriteBinary(value.binary);
            case Object:
            case NamedObject:
            case Unknown: return WritePersistedObject(stream_, value.unknown);
            case Array: return WriteArray(ArrayOf(value));
            case AssocArray: return WriteAssocArray(AssocOf(value));
            case Structure: classlib::ThrowNotSupportedException();
            default: classlib::ThrowOleException(E_INVALIDARG);
        }
    }

    void WriteDecimal(const DecimalValue* decimal) { stream_.PutBytes(decimal, decimal->Size()); }

    void WriteDate(DateValue date) { stream_.Put(format::Date{date.year, date.month, date.day}); }

    void WriteTime(TimeValue time) {
        stream_.Put(format::Time{time.hourPlusOne, time.minutePlusOne, time.secondPlusOne, time.hundredths});
    }

    void WriteDateTime(DateTimeValue dateTime) {
        WriteDate(dateTime.date);
        WriteTime(dateTime.time);
    }

    void WriteInterval(IntervalValue span) {
        stream_.Put(format::Interval{span.days, span.hours, span.minutes, span.seconds, span.hundredths});
    }

    void WriteBinary(BinaryPayload binary) {
        stream_.Put(binary.length);
        stream_.PutBytes(binary.bytes, binary.length);
    }

    void WriteArray(const ArrayValue& array) {
        // The format has no array without a shape; the nearest is the one without dimensions.
        ValueRecord nil;
        const auto elements = array.shape ? ElementsOf(array) : std::span{&nil, 1};
        stream_.Put<std::uint32_t>(BoundsOf(array).size());
        stream_.Put<std::uint32_t>(elements.size());
        for (const ArrayBound bound : BoundsOf(array)) stream_.Put(bound);
        for (const ValueRecord& element : elements) Write(element);
    }

    void WriteAssocArray(const AssocArrayValue& array) {
        stream_.Put(array.count);
        for (const AssocEntry* entry = array.first; entry; entry = entry->next) {
            if (entry->hasTextKey) {
                stream_.Put(format::KeyTag::Text);
                stream_.PutCountedString(entry->KeyText());
            } else {
                stream_.Put(format::KeyTag::Number);
                stream_.Put(entry->keyWord);
            }
            Write(entry->value);
        }
    }

    CMemStream& stream_;
    std::uint32_t nesting_ = 0;
};

}  // namespace

void CMemStream::WriteHeader() {
    Put(format::Header{"YmrDataSave", kValueStreamVersion});
}

void CMemStream::WriteItem(const ValueRecord& value) {
    ItemWriter(*this).Write(value);
}

}  // namespace engine
