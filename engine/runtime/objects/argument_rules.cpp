/*
 * Applies the declared rules to an argument frame before a built-in member runs. For each rule
 * LoadArguments makes room for an optional argument and sets the context for errors, then
 * LoadArgument resolves the slot, fills in a default, converts the value and checks its range. The
 * slots are changed in place, so the handler afterwards finds the converted values there.
 */
#include "engine/runtime/objects/argument_rules.h"

#include <algorithm>

#include "engine/values/assignment/coercion.h"
#include "engine/values/calendar/calendar_counts.h"
#include "engine/values/calendar/calendar_status.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/errors/raise.h"
#include "engine/values/operators/comparison.h"

namespace engine::runtime {
namespace {

using Conversion = ArgumentRule::Conversion;
using Presence = ArgumentRule::Presence;

// The alternative held by the default picks the overload and thereby the type written:
// std::int32_t{1} becomes an Int32 value, and a 64-bit integer becomes currency.
struct DefaultWriter {
    ValueRecord& argument;

    void operator()(bool value) const { argument.SetBoolean(value); }
    void operator()(std::int8_t value) const { argument.SetInt8(value); }
    void operator()(std::int16_t value) const { argument.SetInt16(value); }
    void operator()(std::int32_t value) const { argument.SetInt32(value); }
    void operator()(double value) const { argument.SetReal8(value); }
    void operator()(std::int64_t value) const { argument.SetCurrency(value); }
    void operator()(const CountedString* value) const { argument.SetStaticString(value); }
};

// The sign gives the order: negative below the bound, zero at it, positive above it. Datetimes are
// first counted in hundredths, and one that cannot be counted raises.
int CompareWithBound(const ValueRecord& argument, double bound) {
    if (!argument.Is(TypeCode::DateTime)) return CompareRealsApprox(ValueAsReal8(argument), bound);
    std::int64_t hundredths;
    if (!DateTimeToHundredths(argument.Payload<DateTimeValue>(), hundredths)) RaiseDateTimeError();
    return OrderOf(static_cast<double>(hundredths), bound);
}

struct RangeTest {
    const ValueRecord& argument;

    bool operator()(const NumberRange& range) const {
        // An included bound accepts order 0, an excluded one does not. For Between(1, 2) the value
        // 2 has order 0 against the high bound and passes, while 3 has a positive order and fails.
        // A bound whose flag is missing is not tested.
        const int leastOrder = range.flags & kRangeIncludesLow ? 0 : 1;
        const int greatestOrder = range.flags & kRangeIncludesHigh ? 0 : -1;
        return (!(range.flags & kRangeHasLow) || CompareWithBound(argument, range.low) >= leastOrder) &&
               (!(range.flags & kRangeHasHigh) || CompareWithBound(argument, range.high) <= greatestOrder);
    }
    bool operator()(const CurrencyRange& range) const { return CurrencyInRange(argument, range); }
    bool operator()(const DecimalRange& range) const { return DecimalInRange(argument, range); }
};

/// An object stands for its default property unless the member could want the object itself.
TypeMask ResolveMask(const ArgumentRule& rule) {
    // A custom conversion counts as one that may want the object, since its needs are not known
    // here.
    const bool keepsObjects = rule.conversion == Conversion::Custom || rule.type == TypeCode::Object ||
                              rule.type == TypeCode::NamedObject;
    return keepsObjects ? kDeferredMask : kIndirectMask;
}

void Convert(ValueRecord& argument, const ArgumentRule& rule) {
    if (rule.conversion == Conversion::Custom) {
        // Without a function the resolved value stays as it is. This path also skips the
        // MakeValueOwned below, so a custom conversion must call it itself if it needs that.
        if (rule.convert) rule.convert(argument);
        return;
    }
    if (rule.conversion == Conversion::ToType) {
        CoerceToDeclaredType(argument, TypeDescriptor{rule.type});
    } else {
        CoerceToIntegerOrString(argument);
    }
    // Loading the next argument may run code that changes the variable this one came from.
    MakeValueOwned(argument);
}

void LoadArgument(ValueRecord& argument, const ArgumentRule& rule) {
    // Must come before the nil test, because a reference may lead to nil.
    ResolveValueIfFlagged(argument, ResolveMask(rule));
    if (argument.IsNil()) {
        if (rule.presence == Presence::NilAllowed) return;
        // The default goes on through conversion and range check like a passed value. A required
        // argument that is nil also goes on, and the conversion decides about it.
        if (rule.presence == Presence::Optional) std::visit(DefaultWriter{argument}, rule.fallback);
    }
    Convert(argument, rule);

    const auto holds = [&](const AllowedRange& range) { return std::visit(RangeTest{argument}, range); };
    // One matching range is enough, and the test sees the converted value.
    if (!rule.ranges.empty() && std::ranges::none_of(rule.ranges, holds)) {
        RaiseRuntimeError(EngineError::InvalidValue);
    }
}

}  // namespace

void LoadArguments(CArgFrame& arguments, std::span<const ArgumentRule> rules) {
    const RestoreArgumentContext context{CurrentArgumentContext()};
    for (const ArgumentRule& rule : rules) {
        // A rule for position 1 needs two slots, so a frame with one argument grows by one.
        if (rule.presence == Presence::Optional) arguments.Extend(rule.position + 1);
        if (rule.position >= arguments.count) continue;
        // Positions count from 0 but the context from 1, so position 0 is blamed as argument 1.
        CurrentArgumentContext() = {nullptr, rule.position + 1u};
        LoadArgument(arguments[rule.position], rule);
    }
}

}  // namespace engine::runtime
