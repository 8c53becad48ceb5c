// The type of a declaration or an expression as the compiler knows it.
#pragma once

#include <cstdint>

#include "engine/values/record/type_descriptor.h"

namespace engine::compiler {

/// The code of AS FUNCTION. It exists only at compile time: such a value is the text of a procedure's name.
inline constexpr TypeCode kFunctionType = TypeCode::Reserved30;

/// Fields that the code does not use are 0.
struct CompileType {
    TypeCode code;
    bool byRef;
    std::uint8_t precision;   ///< Decimal: 1-38, or 0 when free.
    std::int8_t scale;        ///< Decimal.
    std::uint16_t fixedForm;  ///< String: 0 or 1.
    std::int32_t length;      ///< String and binary: the fixed length, or 0 when free.
    std::int32_t typeIndex;   ///< Structure: AstType::index.

    static constexpr CompileType Of(TypeCode code) { return {code, false, 0, 0, 0, 0, 0}; }

    /// The same type in the run time's form, without the BYREF mark. A structure's descriptor needs the
    /// unit's type table, so the code generator makes that one.
    TypeDescriptor Descriptor() const;
};

/// 0 when the types are equal, else -1. BYREF makes no difference.
int CompareCompileTypes(const CompileType& a, const CompileType& b);

}  // namespace engine::compiler
