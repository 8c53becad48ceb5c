// The rules that choose a handler for each pair of types, and the tables that the compiler fills from
// them. Within a page the first rule that applies wins.

#include "engine/values/operators/operator_tables.h"

#include "engine/values/conversion/conversions.h"
#include "engine/values/operators/arithmetic.h"
#include "engine/values/operators/calendar_operators.h"
#include "engine/values/operators/compare_handlers.h"
#include "engine/values/operators/exact_arithmetic.h"
#include "engine/values/operators/operands.h"
#include "engine/values/record/type_table.h"

namespace engine {
namespace {

using enum TypeCode;
using enum ArithmeticOperator;

constexpr TypeSet kIntegers{Int8, Int16, Int32};
// Arithmetic treats nil and booleans as integers. Comparison uses the narrower kIntegers, as it
// has dealt with those two as truths by then.
constexpr TypeSet kWholeNumbers = kIntegers | TypeSet{Nil, Boolean};
constexpr TypeSet kNumbers = kWholeNumbers | TypeSet{Real4, Real8, Currency, Decimal};
constexpr TypeSet kMoments{Date, Time, DateTime};
constexpr TypeSet kCalendar = kMoments | Interval;
constexpr TypeSet kScalars = kNumbers | kCalendar | String;
constexpr TypeSet kValueless{Void, Reserved26, Reserved29, Reserved30, Reserved31};

struct TypePair {
    TypeCode left;
    TypeCode right;

    constexpr bool Either(TypeSet set) const { return set.Has(left) || set.Has(right); }
    constexpr bool Both(TypeSet set) const { return set.Has(left) && set.Has(right); }
};

[[noreturn]] void RejectOperands(ValueRecord&, ValueRecord&) {
    RaiseRuntimeError(EngineError::TypeMismatch);
}

/// The handlers of one arithmetic page.
template <ArithmeticOperator Op>
struct Arithmetic {
    static void Resolving(ValueRecord& left, ValueRecord& right) {
        ResolveOperands(left, right);
        // The types are only known after resolving, so the handler is chosen anew.
        DispatchArithmetic<Op>(left, right);
    }

    static void Promoting(ValueRecord& left, ValueRecord& right) {
        // Both operands are rewritten, and the new types select the handler. Two Int16 values have
        // to come out as a type with a rule of its own, or the dispatch would return here forever.
        ConvertValueToNumberInPlace(left);
        ConvertValueToNumberInPlace(right);
        DispatchArithmetic<Op>(left, right);
    }

    // No type that reaches these two has a payload to release.
    static void AsIntegers(ValueRecord& left, ValueRecord& right) {
        CombineInt32<Op>(left, ValueAsInt32(left), ValueAsInt32(right));
    }

    static void AsReals(ValueRecord& left, ValueRecord& right) {
        left.SetReal8(Combine<Op>(ValueAsReal8(left), ValueAsReal8(right)));
    }

    static void AsCurrency(ValueRecord& left, ValueRecord& right) {
        // Op is the index, so the primitives must stand in the order of the enumerators, here and
        // in AsDecimals.
        constexpr std::array kPrimitives{CurrencyAdd, CurrencySubtract, CurrencyMultiply, CurrencyDivide};
        ApplyAsCurrency(kPrimitives[static_cast<std::size_t>(Op)], left, right);
    }

    static void AsDecimals(ValueRecord& left, ValueRecord& right) {
        constexpr std::array kPrimitives{DecimalAdd, DecimalSubtract, DecimalMultiply, DecimalDivide};
        ApplyAsDecimal(kPrimitives[static_cast<std::size_t>(Op)], left, right);
    }
};

// Picks the handler by the first rule that fits, so the order of the tests is the precedence of
// the types. Currency with Real8 is worked out as currency, because that test comes first.
template <ArithmeticOperator Op>
constexpr ArithmeticHandler ChooseArithmetic(TypePair pair) {
    using Handlers = Arithmetic<Op>;
    // Both sides must be scalar or indirect, which turns away a binary on either side.
    if (!pair.Both(kScalars | kIndirectTypes)) return RejectOperands;
    // An indirect type says nothing yet about the value behind it, so this precedes the rules that
    // look at types.
    if (pair.Either(kIndirectTypes)) return Handlers::Resolving;

    // Everywhere else, a number minus a date included, a calendar value is a number of its units.
    if (Op == Add && pair.Either(kCalendar)) return AddCalendarValues;
    // The right side counts only as an interval: 5 minus a date matches neither test and ends in
    // Promoting.
    if (Op == Subtract && (kCalendar.Has(pair.left) || pair.right == Interval)) return SubtractCalendarValues;

    // Asked before String, so that text beside a decimal is converted straight to decimal.
    if (pair.Either(Decimal)) return Handlers::AsDecimals;
    if (pair.Either(String)) return Handlers::Promoting;
    if (pair.Either(Currency)) return Handlers::AsCurrency;
    if (pair.Either(Real8)) return Handlers::AsReals;
    // An Int32 with a Real4 fails the second test, and two Int16 values fail the first; both pairs
    // go on to Promoting.
    if (pair.Either(Int32) && pair.Both(kWholeNumbers)) return Handlers::AsIntegers;
    return Handlers::Promoting;
}

constexpr CompareHandler ChooseNumberComparison(TypePair pair) {
    if (pair.Either(Decimal)) return compare_handlers::AsDecimals;
    if (pair.Either(Currency)) return compare_handlers::AsCurrency;
    if (pair.Either(Real8)) return compare_handlers::AsReals;
    // Nil and booleans do not get this far, since ChooseComparison has already taken them.
    if (pair.Either(Int32) && pair.Both(kIntegers)) return compare_handlers::AsIntegers;
    return compare_handlers::AsNumbers;
}

constexpr CompareHandler ChooseComparison(TypePair pair) {
    using namespace compare_handlers;
    // Comes before the truths, so a valueless type is a mismatch even against nil.
    if (pair.Either(kValueless)) return Mismatch;
    // Precedes the rule for indirect types: an indirect operand beside nil or a boolean is not
    // resolved by Resolving but goes to AsMixedTruths.
    if (pair.Either({Nil, Boolean})) return pair.left == pair.right ? AsTruths : AsMixedTruths;
    if (pair.Either(kIndirectTypes)) return Resolving;
    if (pair.Both(Binary)) return AsBinaries;
    // A binary beside anything but a binary or the types served above ends here.
    if (!pair.Both(kScalars)) return Mismatch;

    if (pair.Both(kNumbers)) return ChooseNumberComparison(pair);
    if (pair.Both(String)) return AsStrings;
    if (pair.Both(kMoments)) return AsMoments;
    // Two moments and two strings are gone by now, which leaves one of each.
    if (pair.Both(kMoments | String)) return AsParsedMoments;
    // Two strings were taken above, so equal types can only be two intervals.
    if (pair.Both({Interval, String})) return pair.left == pair.right ? AsIntervals : AsParsedIntervals;
    // What remains is a number with a string or a calendar value, or a moment with an interval.
    return AsMixedNumbers;
}

// Fills a slot for every pair of type codes, the reserved ones included. Both choosers end in an
// unconditional return, so no slot stays null.
template <class Handler>
constexpr std::array<Handler, kTypePairCount> BuildPage(Handler (*choose)(TypePair)) {
    std::array<Handler, kTypePairCount> page{};
    for (std::uint32_t left = 0; left < kTypeCodeCount; ++left) {
        for (std::uint32_t right = 0; right < kTypeCodeCount; ++right) {
            page[PairIndex({left}, {right})] =
                choose({static_cast<TypeCode>(left), static_cast<TypeCode>(right)});
        }
    }
    return page;
}

}  // namespace

// With constinit, a rule that could not be evaluated at compile time would fail to build, and the
// tables are complete before any dynamic initializer runs. The arithmetic pages follow the same
// order as kPrimitives.
[[gnu::section(".rCALC")]] constinit OperatorTables operatorTables{
    BuildPage(ChooseComparison),
    {BuildPage(ChooseArithmetic<Add>), BuildPage(ChooseArithmetic<Subtract>),
     BuildPage(ChooseArithmetic<Multiply>), BuildPage(ChooseArithmetic<Divide>)},
};

}  // namespace engine
