// A caller describes each argument of a call as a CTypedArg: a type code with the scalar itself or a pointer
// to the caller's data. It owns nothing and lives only for the call, in which it is marshalled into a value
// record.
//
//     InvokePutById(object, id, {CTypedArg::Int32(1), CTypedArg::String(name)});
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/values/record/container_payloads.h"
#include "styleimage/client/values/values.h"

namespace styleimage::client {

/// Bytes that are either static, and then shared with the engine, or not, and then duplicated for it.
struct BinaryHolder {
    HolderMode mode = HolderMode::Static;
    std::uint32_t length = 0;
    const std::uint8_t* bytes = nullptr;
};

struct CTypedArg {
    using TypeCode = engine::TypeCode;

    /// What the pointer of a date points at.
    static constexpr std::uint32_t kPackedDate = 1;
    static constexpr std::uint32_t kTimeValue = 2;
    /// The data is copied for the engine.
    static constexpr std::uint32_t kCopied = 2;

    TypeCode code = TypeCode::Nil;
    std::uint32_t ownership = 1;
    union {
        const void* pointer = nullptr;
        std::int32_t integer;
        float real4;
        double real8;
    };

    static CTypedArg Nil() { return {}; }
    static CTypedArg Boolean(bool flag) { return {.code = TypeCode::Boolean, .integer = flag}; }
    static CTypedArg Int8(std::int8_t number) { return {.code = TypeCode::Int8, .integer = number}; }
    static CTypedArg Int16(std::int16_t number) { return {.code = TypeCode::Int16, .integer = number}; }
    static CTypedArg Int32(std::int32_t number) { return {.code = TypeCode::Int32, .integer = number}; }
    static CTypedArg Real4(float number) { return {.code = TypeCode::Real4, .real4 = number}; }
    static CTypedArg Real8(double number) { return {.code = TypeCode::Real8, .real8 = number}; }
    /// In units of 1/10000.
    static CTypedArg Currency(const std::int64_t* units) { return At(TypeCode::Currency, units); }
    static CTypedArg Decimal(const engine::DecimalValue* digits) { return At(TypeCode::Decimal, digits); }
    static CTypedArg Date(const engine::DateValue* date) { return At(TypeCode::Date, date, kPackedDate); }
    static CTypedArg Date(const CTime* time) { return At(TypeCode::Date, time, kTimeValue); }
    static CTypedArg Time(const engine::TimeValue* time) { return At(TypeCode::Time, time); }
    static CTypedArg DateTime(const engine::DateTimeValue* moment) { return At(TypeCode::DateTime, moment); }
    static CTypedArg Interval(const engine::IntervalValue* span) { return At(TypeCode::Interval, span); }
    /// Null counts as the empty text.
    static CTypedArg String(const wchar_t* text) { return At(TypeCode::String, text); }
    static CTypedArg String(const CStrHolder& holder) { return String(holder.Text()); }
    static CTypedArg Binary(const BinaryHolder* holder) { return At(TypeCode::Binary, holder); }
    /// Null arrives as Nothing.
    static CTypedArg Object(IEngineObject* object) { return At(TypeCode::Object, object); }
    static CTypedArg AssocArray(const engine::AssocArrayValue* array) {
        return At(TypeCode::AssocArray, array, kCopied);
    }
    /// The callee may change the variable.
    static CTypedArg Reference(ValueRecord* variable) { return At(TypeCode::Reference, variable); }
    /// Null arrives as nil.
    static CTypedArg Unknown(IUnknown* object) { return At(TypeCode::Unknown, object); }

private:
    static CTypedArg At(TypeCode code, const void* data, std::uint32_t ownership = 1) {
        return {.code = code, .ownership = ownership, .pointer = data};
    }
};

/// The arguments of one call, first to last: a list in braces, or an array or vector that the caller built.
class ArgumentList : public std::span<const CTypedArg> {
public:
    using span::span;
    ArgumentList(std::initializer_list<CTypedArg> arguments) : span(arguments.begin(), arguments.size()) {}
};

/// Overwrites a record that owns nothing. A type that no argument has leaves it alone.
void MarshalArgument(ValueRecord& slot, const CTypedArg& argument);

}  // namespace styleimage::client
