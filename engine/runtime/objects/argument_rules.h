// A built-in member declares what it expects of each argument, and the call applies these rules to the frame
// before the member runs. The member then reads its slots without checking them again. An error in a rule
// blames the argument that it is about.
//
//     constexpr AllowedRange kKinds[] = {Between(1, 2)};
//     constexpr ArgumentRule kRules[] = {Argument(0, TypeCode::String),
//                                        Argument(1, TypeCode::Int32).WithDefault(1).Within(kKinds)};
#pragma once

#include <cstdint>
#include <span>
#include <variant>

#include "classlib/scope_exit.h"
#include "engine/values/conversion/number_values.h"
#include "engine/values/errors/error_record.h"
#include "engine/values/stack/arg_frame.h"

namespace engine::runtime {

/// For integers and reals, and for datetimes as their hundredths. The flags are the kRange bits.
struct NumberRange {
    std::uint32_t flags;
    double low;
    double high;
};

constexpr NumberRange Between(double low, double high) {
    return {kRangeHasLow | kRangeIncludesLow | kRangeHasHigh | kRangeIncludesHigh, low, high};
}

using AllowedRange = std::variant<NumberRange, CurrencyRange, DecimalRange>;

/// A 64-bit default is an amount of currency, and a text must be static.
using ArgumentDefault =
    std::variant<bool, std::int8_t, std::int16_t, std::int32_t, double, std::int64_t, const CountedString*>;

struct ArgumentRule {
    enum class Presence {
        Required,
        NilAllowed,  ///< Nil is not converted.
        Optional,    ///< The default stands in for a missing or nil argument.
    };
    enum class Conversion { ToType, ToIntegerOrString, Custom };

    std::uint16_t position = 0;
    Conversion conversion = Conversion::ToType;
    TypeCode type = TypeCode::Variant;
    void (*convert)(ValueRecord& argument) = nullptr;  ///< The custom conversion, if any.
    Presence presence = Presence::Required;
    ArgumentDefault fallback{};
    std::span<const AllowedRange> ranges{};  ///< Unless empty, the converted value must lie in one of them.

    constexpr ArgumentRule OrNil() const {
        ArgumentRule rule = *this;
        rule.presence = Presence::NilAllowed;
        return rule;
    }
    constexpr ArgumentRule WithDefault(ArgumentDefault value) const {
        ArgumentRule rule = *this;
        rule.presence = Presence::Optional;
        rule.fallback = value;
        return rule;
    }
    constexpr ArgumentRule Within(std::span<const AllowedRange> allowed) const {
        ArgumentRule rule = *this;
        rule.ranges = allowed;
        return rule;
    }
};

/// Converted to the type. Positions count from 0.
constexpr ArgumentRule Argument(std::uint16_t position, TypeCode type) {
    return {position, ArgumentRule::Conversion::ToType, type};
}

/// Converted to an integer or a string, as a key is.
constexpr ArgumentRule KeyArgument(std::uint16_t position) {
    return {position, ArgumentRule::Conversion::ToIntegerOrString};
}

/// Of any type: only expressions and references are resolved, before `convert` sees the value.
constexpr ArgumentRule AnyArgument(std::uint16_t position, void (*convert)(ValueRecord&) = nullptr) {
    return {position, ArgumentRule::Conversion::Custom, TypeCode::Variant, convert};
}

/// Puts the argument context back when its scope ends.
using RestoreArgumentContext = classlib::ScopedValue<ArgumentContext>;

/// The frame must be the topmost one, since an optional argument may extend it.
void LoadArguments(CArgFrame& arguments, std::span<const ArgumentRule> rules);

}  // namespace engine::runtime
