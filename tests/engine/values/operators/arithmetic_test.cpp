/*
 * Checks the arithmetic and bitwise operators on tagged values. An operator overwrites its left
 * operand with the result, whose type depends on both operands. Most tests are tables of rows:
 * ExpectOutcomes applies the operator of each row and compares a description of the result, or of
 * the error, with the expected text. The other tests look at the stored value directly, where
 * infinity, NaN or exact equality matters.
 */
#include "engine/values/operators/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

#include "classlib/owners.h"
#include "engine/values/operators/logical.h"
#include "tests/engine/values/operators/sample_operands.h"

namespace engine {
namespace {

using namespace test;
using Operator = void (*)(ValueRecord&, ValueRecord&);

// Naming the instantiations gives plain function pointers that fit into a table row.
constexpr Operator kAdd = ApplyArithmetic<ArithmeticOperator::Add>;
constexpr Operator kSubtract = ApplyArithmetic<ArithmeticOperator::Subtract>;
constexpr Operator kMultiply = ApplyArithmetic<ArithmeticOperator::Multiply>;
constexpr Operator kDivide = ApplyArithmetic<ArithmeticOperator::Divide>;

// Gives a one-operand operator the two-operand signature of a row; the right value is ignored.
template <void (*Apply)(ValueRecord&)>
void Unary(ValueRecord& value, ValueRecord&) {
    Apply(value);
}

struct Row {
    ValueHolder left;
    Operator apply;
    ValueHolder right;
    std::wstring outcome;
};

// The rows cannot be const, because applying an operator changes the left value in place.
void ExpectOutcomes(std::span<Row> rows) {
    for (Row& row : rows) {
        // Has to be built before the operator runs, since the left operand is gone afterwards.
        const std::wstring operands = Describe(row.left) + L", " + Describe(row.right);
        EXPECT_EQ(OutcomeOf(row.apply, row.left, row.right), row.outcome) << operands;
    }
}

TEST(Arithmetic, IntegersBecomeRealsWhenTheyMust) {
    // An integer result stays an integer while it fits 32 bits: -65536 * 32768 is exactly
    // INT32_MIN, but 65536 * 65536 is 2^32 and becomes a real. Division gives a real for integers
    // in any case, which also makes INT32_MIN / -1 harmless.
    Row rows[] = {
        {Integer(INT32_MAX), kAdd, Integer(1), L"real(8) 2147483648"},
        {Integer(INT32_MIN), kSubtract, Integer(1), L"real(8) -2147483649"},
        {Integer(-65536), kMultiply, Integer(32768), L"integer(4) -2147483648"},
        {Integer(65536), kMultiply, Integer(65536), L"real(8) 4294967296"},
        {Integer(INT32_MAX), kAdd, Boolean(true), L"real(8) 2147483648"},
        {Integer(7), kDivide, Integer(2), L"real(8) 3.5"},
        {Integer(INT32_MIN), kDivide, Integer(-1), L"real(8) 2147483648"},
        {Integer(1), kSubtract, Real(0.25), L"real(8) 0.75"},
    };
    ExpectOutcomes(rows);
}

TEST(Arithmetic, DividingIntegersOrRealsByZeroIsNoError) {
    ValueHolder quotient = Integer(-1), nil, zero = Integer(0);
    // Nil counts as zero. Integers are divided as reals, so the IEEE results appear: -1 / 0 is
    // minus infinity and 0 / 0 is NaN.
    kDivide(quotient, nil);
    EXPECT_EQ(quotient.real8, -HUGE_VAL);
    quotient = Integer(0);
    kDivide(quotient, zero);
    EXPECT_TRUE(std::isnan(quotient.real8));
    quotient = Real(1);
    ApplyModulo(quotient, zero);
    EXPECT_TRUE(std::isnan(quotient.real8));
}

TEST(Arithmetic, OtherOperandsAreTakenAsNumbers) {
    // The rows reach this string through references. The operator must replace the reference, not
    // the string, which is checked after the table.
    ValueHolder variable = String(L"40");
    // Text without a number counts as 0, but a malformed one such as "1e" is an error. Currency
    // draws a real down to four places, so 0.00004 adds nothing to 1.5, while a decimal operand
    // makes the result decimal. With currency or decimal, unlike integers, division by zero is an
    // error.
    Row rows[] = {
        {String(L"1"), kAdd, String(L"2"), L"integer(4) 3"},
        {String(L"abc"), kAdd, Integer(1), L"integer(4) 1"},
        {String(L"1e"), kAdd, Integer(1), L"error 139"},
        {ReferenceTo(variable), kSubtract, Integer(2), L"integer(4) 38"},
        {String(L"2"), kDivide, ReferenceTo(variable), L"real(8) 0.05"},
        {Real(0.00004), kAdd, CurrencyOf("1.5"), L"currency 1.5"},
        {Integer(10), kDivide, CurrencyOf("4"), L"currency 2.5"},
        {CurrencyOf("1"), kDivide, Integer(0), L"error 47"},
        {CurrencyOf("900000000000000"), kMultiply, Integer(2), L"error 49"},
        {DecimalOf("1"), kSubtract, CurrencyOf("0.0001"), L"decimal 0.9999"},
        {String(L"0.1000000000000000000001"), kAdd, DecimalOf("1"), L"decimal 1.1000000000000000000001"},
        {DecimalOf("2"), kDivide, Integer(3), L"decimal 0." + std::wstring(37, L'6') + L"7"},
        {DecimalOf("1"), kDivide, {}, L"error 47"},
    };
    ExpectOutcomes(rows);
    EXPECT_EQ(Describe(variable), L"string 40");
}

TEST(Arithmetic, DivAndModKeepTheWiderType) {
    // Quotients are cut off towards zero and a remainder takes the sign of the left operand: -7
    // div 2 is -3, and 7 mod -2 is 1. INT32_MIN with -1 overflows for both operators, although the
    // remainder would be 0.
    Row rows[] = {
        {Integer(-7), ApplyIntDivide, Integer(2), L"integer(4) -3"},
        {Integer(7), ApplyModulo, String(L"-2"), L"integer(4) 1"},
        {Integer(7), ApplyIntDivide, Integer(0), L"error 47"},
        {Integer(7), ApplyModulo, {}, L"error 47"},
        {Integer(INT32_MIN), ApplyIntDivide, Integer(-1), L"error 49"},
        {Integer(INT32_MIN), ApplyModulo, Integer(-1), L"error 49"},
        {Real(-7.5), ApplyIntDivide, Integer(2), L"real(8) -3"},
        {Integer(-7), ApplyModulo, Real(2.5), L"real(8) -2"},
        {Real(7.5), ApplyIntDivide, CurrencyOf("2"), L"currency 3"},
        {CurrencyOf("-7.5"), ApplyModulo, DecimalOf("2"), L"decimal -1.5"},
    };
    ExpectOutcomes(rows);
}

TEST(Arithmetic, PowersAreAccurateOnAnyThread) {
    // The check runs on a fresh thread because floating-point control settings belong to a thread;
    // the powers must not rely on what the test's own thread has set up.
    const auto check = [](void*) WINAPI -> DWORD {
        for (const auto& [exponent, power] :
             {std::pair{-300, 1e-300}, {-5, 1e-5}, {22, 1e22}, {100, 1e100}}) {
            ValueHolder left = Integer(10), right = Integer(exponent);
            ApplyPower(left, right);
            // Compares exactly, so a power that is off in the last bit fails.
            EXPECT_EQ(left.real8, power) << exponent;
        }
        return 0;
    };
    const classlib::UniqueHandle thread{CreateThread(nullptr, 0, check, nullptr, 0, nullptr)};
    // The wait must finish before the test returns, as the expectations run on the other thread.
    ASSERT_EQ(WaitForSingleObject(thread.get(), INFINITE), WAIT_OBJECT_0);
}

TEST(Arithmetic, SignsPowerAndBits) {
    ValueHolder interval = Sample(TypeCode::Interval);
    ValueHolder negated = ReferenceTo(interval);
    ApplyNegate(negated);
    EXPECT_TRUE(negated.Is(TypeCode::Interval));
    // Holds only if the interval behind the reference kept its sign while the result took the
    // opposite one.
    EXPECT_EQ(negated.Payload<IntervalValue>(), -interval.Payload<IntervalValue>());

    // Bitwise operators round a real to an integer first: 1.5 becomes 2, and 2 or 6 is 6, where
    // cutting off would give 7. A real beyond 32 bits, such as 3e9, overflows. ApplyNot works on
    // truth, and the text "0" counts as true, unlike the integer 0.
    Row rows[] = {
        {Integer(INT32_MIN), Unary<ApplyNegate>, {}, L"real(8) 2147483648"},
        {String(L"2.5"), Unary<ApplyNegate>, {}, L"real(8) -2.5"},
        {CurrencyOf("1.5"), Unary<ApplyNegate>, {}, L"currency -1.5"},
        {CurrencyOf("-922337203685477.5808"), Unary<ApplyNegate>, {}, L"error 49"},
        {DecimalOf("-1.0000000000000000000001"), Unary<ApplyNegate>, {}, L"decimal 1.0000000000000000000001"},
        {Boolean(true), Unary<ApplyUnaryPlus>, {}, L"integer(4) 1"},
        {Sample(TypeCode::Binary), Unary<ApplyUnaryPlus>, {}, L"error 94"},
        {String(L"2"), ApplyPower, Integer(-1), L"real(8) 0.5"},
        {String(L"0"), Unary<ApplyNot>, {}, L"boolean FALSE"},
        {Integer(0), Unary<ApplyNot>, {}, L"boolean TRUE"},
        {{}, Unary<ApplyNotB>, {}, L"integer(4) -1"},
        {String(L"6"), ApplyAndB, Integer(3), L"integer(4) 2"},
        {Real(1.5), ApplyOrB, Integer(6), L"integer(4) 6"},
        {Integer(6), ApplyXorB, Integer(3), L"integer(4) 5"},
        {Integer(6), ApplyXorB, Real(3e9), L"error 49"},
    };
    ExpectOutcomes(rows);
}

}  // namespace
}  // namespace engine
