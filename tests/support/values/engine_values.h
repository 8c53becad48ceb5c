// Making, printing and checking engine values and engine errors in tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/values/conversion/conversions.h"
#include "engine/values/errors/current_error.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/text/type_names.h"

namespace test {

inline engine::ValueHolder Boolean(bool truth) {
    engine::ValueHolder value;
    value.SetBoolean(truth);
    return value;
}

inline engine::ValueHolder Integer(std::int32_t number) {
    engine::ValueHolder value;
    value.SetInt32(number);
    return value;
}

inline engine::ValueHolder Real(double number) {
    engine::ValueHolder value;
    value.SetReal8(number);
    return value;
}

inline engine::ValueHolder String(std::wstring_view text) {
    engine::ValueHolder value;
    engine::SetStringValue(value, text);
    return value;
}

template <class Payload>
engine::ValueHolder ValueOf(engine::TypeCode code, Payload payload) {
    engine::ValueHolder value;
    value.Set(engine::BaseTypeWord(code), payload);
    return value;
}

inline engine::ValueHolder ReferenceTo(engine::ValueRecord& variable) {
    engine::ValueHolder reference;
    reference.SetReference(&variable);
    return reference;
}

/// The value's text, as a macro would get it.
inline std::wstring TextOf(const engine::ValueRecord& value) {
    engine::CStrHolder text;
    engine::ValueAsText(value, text);
    return std::wstring(text.View());
}

/// Runs the action and handles the engine error or class-library exception that it ends with, if any.
template <class Action>
engine::EngineError ErrorOf(Action&& action) {
    try {
        action();
        return engine::EngineError::None;
    } catch (...) {
        if (!engine::TryRecordCaughtException()) throw;
        engine::ClearPendingError();
        return engine::CurrentError().number;
    }
}

/// Type and text: "integer(4) 12", "string abc", "nil". A value without a text gives its type alone.
inline std::wstring Describe(const engine::ValueRecord& value) {
    std::wstring description(engine::TypeName(value.Code()).View());
    if (!value.IsNil() && !value.type.IsIndirect()) ErrorOf([&] { description += L' ' + TextOf(value); });
    return description;
}

}  // namespace test

namespace engine {

inline void PrintTo(EngineError error, std::ostream* out) {
    *out << "engine error " << static_cast<std::uint32_t>(error);
}

inline void PrintTo(TypeWord type, std::ostream* out) {
    *out << "type word 0x" << std::hex << type.bits << std::dec;
}

}  // namespace engine

/// EXPECT_ENGINE_ERROR(Overflow, RoundRealToInt32(1e10));
#define EXPECT_ENGINE_ERROR(name, ...) \
    EXPECT_EQ(::test::ErrorOf([&] { __VA_ARGS__; }), ::engine::EngineError::name)
