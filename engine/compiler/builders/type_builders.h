// Turns what follows AS into a compile-time type.
#pragma once

#include "engine/compiler/builders/fragments.h"
#include "engine/compiler/parser/parse_state.h"

namespace engine::compiler {

TypeArguments AddTypeArgument(TypeArguments arguments, AstConstant* argument);

/// A built-in type, or a TYPE of the unit, which this marks as referenced.
CompileType MakeTypeFromName(ParseState& state, const TokenValue& name, const TypeArguments& arguments);
CompileType MakeBinaryType(ParseState& state, SourceOffset offset, const TypeArguments& arguments);

/// The type of an AS clause, or variant without one.
CompileType TypeOrVariant(const CompileType& written);
/// The same for what holds a value, which rules out EXPRESSION.
CompileType StorageType(SourceOffset offset, const CompileType& written);

/// Whether a constant can be converted to the type at compile time.
bool IsConstantType(const CompileType& type);

}  // namespace engine::compiler
