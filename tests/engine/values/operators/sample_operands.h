// Operands for the operator tests.
#pragma once

#include <string>

#include "engine/values/calendar/calendar_types.h"
#include "engine/values/containers/assoc_array.h"
#include "tests/support/values/number_values.h"
#include "tests/support/values/sample_values.h"

namespace test {

/// Borrows the bytes of a literal.
inline engine::ValueHolder BinaryOf(std::string_view bytes) {
    return ValueOf(engine::TypeCode::Binary,
                   engine::BinaryPayload{bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data())});
}

/// A value of the type: 2 for the numbers, and otherwise one that is not empty where that is easy to make.
inline engine::ValueHolder Sample(engine::TypeCode code) {
    using namespace engine;
    constexpr DateValue kDate{.day = 5, .month = 3, .year = 2024};
    constexpr TimeValue kTime{0, 1, 1, 7};
    switch (code) {
        case TypeCode::Boolean: return Boolean(true);
        case TypeCode::Int8:
        case TypeCode::Int16:
        case TypeCode::Int32: return ValueOf(code, 2);
        case TypeCode::Real4: return ValueOf(code, 2.0f);
        case TypeCode::Real8: return Real(2);
        case TypeCode::Currency: return CurrencyOf("2");
        case TypeCode::Decimal: return DecimalOf("2");
        case TypeCode::Date: return ValueOf(code, kDate);
        case TypeCode::Time: return ValueOf(code, kTime);
        case TypeCode::DateTime: return ValueOf(code, DateTimeValue{kTime, kDate});
        case TypeCode::Interval: return ValueOf(code, IntervalValue{0, 0, 0, 3, 0});
        case TypeCode::String: return String(L"2");
        case TypeCode::Binary: return BinaryOf("2");
        default: return ValueOf(code, AssocArrayValue{});
    }
}

inline engine::ValueHolder Borrowed(const engine::ValueRecord& variable) {
    engine::ValueHolder value;
    CopyValue(value, variable);
    return value;
}

/// Releases a string variable so that whoever still reads its text is found out.
inline void Spoil(engine::ValueRecord& variable) {
    *const_cast<engine::CountedString*>(variable.string)->Units() = L'?';
    ClearValue(variable);
}

/// The description of the result, or "error" and its number.
template <class Operator>
std::wstring OutcomeOf(Operator apply, engine::ValueRecord& left, engine::ValueRecord& right) {
    const auto error = static_cast<std::uint32_t>(ErrorOf([&] { apply(left, right); }));
    return error == 0 ? Describe(left) : L"error " + std::to_wstring(error);
}

}  // namespace test
