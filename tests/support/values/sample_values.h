// Values that several of the value model's tests start from.
#pragma once

#include "engine/values/assignment/coercion.h"
#include "engine/values/record/subscript_block.h"
#include "tests/support/values/engine_containers.h"

namespace test {

/// The value, converted to a type.
inline engine::ValueHolder As(engine::TypeCode code, engine::ValueHolder value) {
    engine::CoerceToDeclaredType(value, engine::TypeDescriptor{code});
    return value;
}

inline engine::ValueHolder As(engine::TypeCode code, const wchar_t* text) {
    return As(code, String(text));
}

/// Adds one group of subscripts, which only borrow their payloads, as evaluated ones may.
template <class... Values>
engine::ValueHolder With(engine::ValueHolder reference, const Values&... subscripts) {
    [[maybe_unused]] engine::ValueRecord* next =
        engine::AppendSubscriptGroup(reference, sizeof...(subscripts)).data();
    (engine::CopyValue(*next++, subscripts), ...);
    return reference;
}

}  // namespace test
