// Making arrays and associative arrays in tests, and showing their whole contents as one line.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "tests/support/values/engine_values.h"

namespace test {

using Bounds = std::vector<engine::ArrayBound>;

/// An array whose first elements, in storage order, are these values.
template <class... Values>
engine::ValueHolder Array(const Bounds& bounds, Values&&... values) {
    engine::ValueHolder array;
    engine::InitArrayValue(array, engine::MakeArrayShape(bounds, nullptr).get());
    [[maybe_unused]] engine::ValueRecord* next = engine::ArrayOf(array).elements;
    (engine::DuplicateValue(*next++, values), ...);
    return array;
}

inline engine::ValueHolder TypedArray(const Bounds& bounds, engine::TypeCode elementCode) {
    const engine::TypeDescriptor element(elementCode);
    engine::ValueHolder array;
    engine::InitArrayValue(array, engine::MakeArrayShape(bounds, &element).get());
    return array;
}

/// An associative array of key, value, key, value and so on.
template <class... Values>
engine::ValueHolder Assoc(Values&&... keysAndValues) {
    const std::initializer_list<const engine::ValueRecord*> items{&keysAndValues...};
    engine::ValueHolder array;
    engine::InitEmptyAssocValue(array);
    for (auto item = items.begin(); item != items.end(); item += 2) {
        engine::DuplicateValue(engine::GetOrAddAssocEntry(engine::AssocOf(array), *item[0])->value, *item[1]);
    }
    return array;
}

/// "[1 - a]" for an array, with "-" for nil; "{1:a 'key':b}" for an associative array; else the text.
inline std::wstring Contents(const engine::ValueRecord& value) {
    std::wstring items;
    const auto add = [&](const std::wstring& item) { items += (items.empty() ? L"" : L" ") + item; };
    if (value.Is(engine::TypeCode::Array)) {
        for (const auto& element : engine::ElementsOf(engine::ArrayOf(value))) add(Contents(element));
        return L'[' + items + L']';
    }
    if (value.Is(engine::TypeCode::AssocArray)) {
        for (const auto* entry = engine::AssocOf(value).first; entry; entry = entry->next) {
            const auto key = entry->hasTextKey ? L'\'' + std::wstring(entry->KeyText()->View()) + L'\''
                                               : std::to_wstring(entry->keyWord);
            add(key + L':' + Contents(entry->value));
        }
        return L'{' + items + L'}';
    }
    return value.IsNil() ? L"-" : TextOf(value);
}

}  // namespace test
