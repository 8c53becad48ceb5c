// Per-type tables are written as a default and the types that differ from it.
#pragma once

#include <initializer_list>

#include "engine/values/record/type_word.h"

namespace engine {

/// A set of type codes.
class TypeSet {
public:
    constexpr TypeSet(TypeCode code) : bits_(1u << IndexOf(code)) {}
    constexpr TypeSet(std::initializer_list<TypeCode> codes) {
        for (const TypeCode code : codes) bits_ |= TypeSet(code).bits_;
    }

    constexpr bool Has(TypeCode code) const { return (bits_ & TypeSet(code).bits_) != 0; }

    constexpr TypeSet operator|(TypeSet other) const {
        other.bits_ |= bits_;
        return other;
    }

private:
    std::uint32_t bits_ = 0;
};

/// The types that a conversion resolves before it starts.
inline constexpr TypeSet kIndirectTypes{TypeCode::Object, TypeCode::NamedObject, TypeCode::Expression,
                                        TypeCode::Reference, TypeCode::MemberReference};

template <class Function>
struct TypeTableRow {
    TypeSet types;
    Function* entry;
};

template <class Function>
constexpr TypeTable<Function*> MakeTypeTable(Function* fallback,
                                             std::initializer_list<TypeTableRow<Function>> rows) {
    TypeTable<Function*> table{};
    for (std::size_t index = 0; index < kTypeCodeCount; ++index) {
        table[index] = fallback;
        for (const TypeTableRow<Function>& row : rows) {
            if (row.types.Has(static_cast<TypeCode>(index))) table[index] = row.entry;
        }
    }
    return table;
}

}  // namespace engine
