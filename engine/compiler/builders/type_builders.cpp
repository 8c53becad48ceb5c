#include "engine/compiler/builders/type_builders.h"

#include <initializer_list>
#include <limits>
#include <utility>

#include "engine/compiler/builders/constant_folding.h"
#include "engine/values/numbers/decimal.h"

namespace engine::compiler {
namespace {

constexpr std::int32_t kMaxLength = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMaxDecimalScale = std::numeric_limits<std::int8_t>::max();

class ArgumentReader {
public:
    ArgumentReader(ParseState& state, SourceOffset offset, const TypeArguments& arguments,
                   std::uint32_t mostArguments)
        : state_(state), offset_(offset), arguments_(arguments) {
        if (arguments.count > mostArguments) FailAt(offset, EngineError::WrongTypeArgumentCount);
    }

    /// An argument that is omitted or nil counts as `missing`.
    std::int32_t Read(std::size_t index, std::int32_t missing, std::int32_t lowest,
                      std::int32_t highest) const {
        AstConstant* argument = arguments_.values[index];
        if (!argument || argument->value.IsNil()) return missing;
        const std::int32_t value = EvalConstIntNode(state_, *argument);
        if (value < lowest || value > highest) FailAt(offset_, EngineError::BadTypeArgument);
        return value;
    }

private:
    ParseState& state_;
    SourceOffset offset_;
    const TypeArguments& arguments_;
};

CompileType StringType(ParseState& state, SourceOffset offset, const TypeArguments& arguments) {
    const ArgumentReader reader{state, offset, arguments, 2};
    CompileType type = CompileType::Of(TypeCode::String);
    type.length = reader.Read(0, 0, 0, kMaxLength);
    type.fixedForm = static_cast<std::uint16_t>(reader.Read(1, 1, 1, 2) - 1);
    return type;
}

CompileType DecimalType(ParseState& state, SourceOffset offset, const TypeArguments& arguments) {
    const ArgumentReader reader{state, offset, arguments, 2};
    CompileType type = CompileType::Of(TypeCode::Decimal);
    if (arguments.count == 0) return type;
    type.precision = static_cast<std::uint8_t>(reader.Read(0, kMaxDecimalPrecision, 1, kMaxDecimalPrecision));
    type.scale = static_cast<std::int8_t>(reader.Read(1, 0, kMinDecimalScale, kMaxDecimalScale));
    return type;
}

/// A number type that is chosen by its size in bytes; without an argument, the last of the choices.
CompileType SizedType(ParseState& state, SourceOffset offset, const TypeArguments& arguments,
                      std::initializer_list<std::pair<std::int32_t, TypeCode>> choices) {
    if (arguments.count == 0) return CompileType::Of(std::rbegin(choices)->second);

    const std::int32_t wanted = ArgumentReader{state, offset, arguments, 1}.Read(0, 0, 0, kMaxLength);
    for (const auto& [size, code] : choices) {
        if (size == wanted) return CompileType::Of(code);
    }
    FailAt(offset, EngineError::BadTypeArgument);
}

CompileType StructureType(const TokenValue& name) {
    AstType* definition = UnitScope::FindType(name.name);
    if (!definition) FailAt(name.offset, EngineError::UndefinedType);
    definition->referenced = true;

    CompileType type = CompileType::Of(TypeCode::Structure);
    type.typeIndex = definition->index;
    return type;
}

CompileType TypeWithoutArguments(const TokenValue& name) {
    switch (name.typeKeyword) {
        case TypeKeyword::Currency: return CompileType::Of(TypeCode::Currency);
        case TypeKeyword::Variant: return CompileType::Of(TypeCode::Variant);
        case TypeKeyword::Boolean: return CompileType::Of(TypeCode::Boolean);
        case TypeKeyword::Object: return CompileType::Of(TypeCode::Object);
        case TypeKeyword::NamedObject: return CompileType::Of(TypeCode::NamedObject);
        case TypeKeyword::Date: return CompileType::Of(TypeCode::Date);
        case TypeKeyword::Time: return CompileType::Of(TypeCode::Time);
        case TypeKeyword::DateTime: return CompileType::Of(TypeCode::DateTime);
        case TypeKeyword::Interval: return CompileType::Of(TypeCode::Interval);
        case TypeKeyword::Expression: return CompileType::Of(TypeCode::Expression);
        default: return StructureType(name);
    }
}

}  // namespace

TypeArguments AddTypeArgument(TypeArguments arguments, AstConstant* argument) {
    if (arguments.count < TypeArguments::kMaxKept) arguments.values[arguments.count] = argument;
    ++arguments.count;
    return arguments;
}

CompileType MakeTypeFromName(ParseState& state, const TokenValue& name, const TypeArguments& arguments) {
    switch (name.typeKeyword) {
        case TypeKeyword::String: return StringType(state, name.offset, arguments);
        case TypeKeyword::Decimal: return DecimalType(state, name.offset, arguments);
        case TypeKeyword::Integer:
            return SizedType(state, name.offset, arguments,
                             {{1, TypeCode::Int8}, {2, TypeCode::Int16}, {4, TypeCode::Int32}});
        case TypeKeyword::Real:
            return SizedType(state, name.offset, arguments, {{4, TypeCode::Real4}, {8, TypeCode::Real8}});
        default:
            if (arguments.count != 0) FailAt(name.offset, EngineError::Syntax);
            return TypeWithoutArguments(name);
    }
}

CompileType MakeBinaryType(ParseState& state, SourceOffset offset, const TypeArguments& arguments) {
    CompileType type = CompileType::Of(TypeCode::Binary);
    type.length = ArgumentReader{state, offset, arguments, 1}.Read(0, 0, 0, kMaxLength);
    return type;
}

CompileType TypeOrVariant(const CompileType& written) {
    return written.code == kNoType.code ? CompileType::Of(TypeCode::Variant) : written;
}

CompileType StorageType(SourceOffset offset, const CompileType& written) {
    if (written.code == TypeCode::Expression) FailAt(offset, EngineError::ExpressionTypeNotAllowed);
    return TypeOrVariant(written);
}

bool IsConstantType(const CompileType& type) {
    return type.code != TypeCode::Object && type.code != TypeCode::NamedObject &&
           type.code != TypeCode::Structure && type.code != TypeCode::Expression;
}

}  // namespace engine::compiler
