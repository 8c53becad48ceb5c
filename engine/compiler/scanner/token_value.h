// What a token carries besides its number. Texts and digits that it points at belong to the syntax tree.
#pragma once

#include <cstdint>

#include "engine/compiler/syntax/expressions.h"
#include "engine/values/calendar/calendar_types.h"

namespace engine::compiler {

/// The names of the built-in types are not reserved: they scan as identifiers that carry one of these.
enum class TypeKeyword : std::uint16_t {
    None = 0,
    String = 351,
    Integer,
    Real,
    Decimal,
    Currency,
    Variant,
    Boolean,
    Object,
    NamedObject,
    Date,
    Time,
    DateTime,
    Interval,
    Expression,
};

struct TokenValue {
    SourceOffset offset;
    TypeCode literalType;     ///< Of a literal: the type of its value, which selects the payload.
    bool unitObject;          ///< Of OBJECT_NAME: registered with the unit rather than with the engine.
    TypeKeyword typeKeyword;  ///< Of IDENT.
    union {
        AstName name;               ///< IDENT and OBJECT_NAME.
        const CountedString* text;  ///< STRING, BRACKET_NAME and TEXT_LINE.
        int withLevel;              ///< WITH_NAME.
        CellAddress cell;           ///< CELL_REF.
        std::int32_t integer;
        double real;
        const DecimalValue* decimal;
        DateValue date;
        TimeValue time;
        DateTimeValue dateTime;
        IntervalValue interval;
    };
};

}  // namespace engine::compiler
