// Currency and decimal numbers in tests, written as text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/values/conversion/number_values.h"
#include "engine/values/record/value_ops.h"

namespace test {

// Widens character by character, which suits plain ASCII numbers. A text that can't be parsed
// fails the test and names itself, but the function still returns, so later checks may fail in its
// wake.
inline engine::CurrencyValue Amount(std::string_view text) {
    engine::CurrencyValue amount = 0;
    const std::wstring wide(text.begin(), text.end());
    EXPECT_FALSE(Failed(engine::ParseCurrencyText(amount, wide.c_str()))) << text;
    return amount;
}

// Starts from a zeroed record and, like Amount, reports a bad text without stopping the test.
inline engine::DecimalValue Record(std::string_view text) {
    engine::DecimalValue record{};
    const std::wstring wide(text.begin(), text.end());
    EXPECT_FALSE(Failed(engine::TextToDecimal(record, wide.c_str()))) << text;
    return record;
}

// The conversion returns the length it wrote, which marks the end of the range; each wide
// character is then narrowed, so the result compares directly with an ordinary literal.
inline std::string Spell(engine::CurrencyValue amount) {
    wchar_t text[engine::kCurrencyTextSize];
    return {text, text + engine::CurrencyToText(text, amount)};
}

// Here the buffer's size is passed along too, and the returned length again ends the range.
inline std::string Spell(const engine::DecimalValue& record) {
    wchar_t text[engine::kDecimalTextSize];
    return {text, text + engine::DecimalToText(record, text, engine::kDecimalTextSize)};
}

inline engine::ValueHolder CurrencyOf(std::string_view text) {
    engine::ValueHolder value;
    value.SetCurrency(Amount(text));
    return value;
}

// Goes through Record, so a bad text is reported there before anything is stored.
inline engine::ValueHolder DecimalOf(std::string_view text) {
    engine::ValueHolder value;
    engine::StoreDecimal(value, Record(text));
    return value;
}

}  // namespace test

/// EXPECT_NUMERIC(Failed, Overflow, DecimalAdd(sum, a, b));
#define EXPECT_NUMERIC(status, code, call)                                   \
    do {                                                                     \
        ::engine::NumericModuleCode = ::engine::NumericCode::None;           \
        EXPECT_EQ(call, ::engine::NumericStatus::status);                    \
        EXPECT_EQ(::engine::NumericModuleCode, ::engine::NumericCode::code); \
    } while (false)
