// Currency and decimal arithmetic against the results of an independent implementation.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/values/numbers/currency.h"
#include "engine/values/numbers/decimal.h"
#include "engine/values/operators/exact_arithmetic.h"
#include "tests/support/values/number_values.h"

namespace engine {
namespace {

// Runs each row of two included tables through the primitive that a map finds for its operation,
// then compares the outcome with the text in the row. The left operand is also passed as the
// output, so the primitives are tested while writing over their own input. For a failing row the
// result column holds the words that FailureText makes from NumericModuleCode, which has to be
// read before another numeric call can change it. Logarithms and powers are compared with a
// tolerance, the rest exactly.
struct ReferenceRow {
    // Being a std::string, it compares by characters with "ln" and "^" further down; two plain
    // pointers would compare by address.
    std::string operation;
    const char* left;
    const char* right;
    const char* result;
};

// Lets a failed expectation print the calculation it belongs to.
std::ostream& operator<<(std::ostream& out, const ReferenceRow& row) {
    return out << row.left << ' ' << row.operation << ' ' << row.right;
}

// Returns a std::string so that comparing it with the row's plain pointer compares the characters.
std::string FailureText() {
    switch (NumericModuleCode) {
        case NumericCode::Overflow: return "overflow";
        case NumericCode::DivisionByZero: return "division by zero";
        default: return "another failure";
    }
}

TEST(ReferenceResults, Currency) {
    const ReferenceRow rows[] = {
#include "currency_results.inc"
    };
    const std::map<std::string, CurrencyPrimitive> primitives{
        {"+", CurrencyAdd},    {"-", CurrencySubtract},    {"*", CurrencyMultiply},
        {"/", CurrencyDivide}, {"div", CurrencyIntDivide}, {"mod", CurrencyModulo},
    };
    for (const ReferenceRow& row : rows) {
        CurrencyValue amount = test::Amount(row.left);
        if (Failed(primitives.at(row.operation)(amount, amount, test::Amount(row.right)))) {
            EXPECT_EQ(FailureText(), row.result) << row;
            // A failed operation must not have written to its output, which is the left operand
            // here.
            EXPECT_EQ(amount, test::Amount(row.left)) << row;
        } else {
            EXPECT_EQ(test::Spell(amount), row.result) << row;
        }
    }
}

/// The series lose a few digits; a result passes when its first 33 are right.
bool IsClose(const DecimalValue& actual, const DecimalValue& expected) {
    // The tolerance is relative: for an expected 2 the error may be at most 2e-33. An expected
    // zero allows no error at all.
    DecimalValue error, tolerance;
    DecimalSubtract(error, actual, expected);
    DecimalMultiply(tolerance, expected, test::Record("1e-33"));
    AbsDecimal(error, error);
    // The expected value may be negative, as the logarithm of a number below 1 is, and a negative
    // tolerance would reject even an exact result.
    AbsDecimal(tolerance, tolerance);
    return CompareDecimals(error, tolerance) <= 0;
}

TEST(ReferenceResults, Decimal) {
    const ReferenceRow rows[] = {
#include "decimal_results.inc"
    };
    const std::map<std::string, DecimalPrimitive> primitives{
        {"+", DecimalAdd},
        {"-", DecimalSubtract},
        {"*", DecimalMultiply},
        {"/", DecimalDivide},
        {"div", DecimalIntDivide},
        {"mod", DecimalModulo},
        {"^", DecimalPower},
        {"sqrt", [](auto& out, auto& a, auto&) { return DecimalSqrt(out, a); }},
        {"ln", [](auto& out, auto& a, auto&) { return DecimalLn(out, a); }},
    };
    for (const ReferenceRow& row : rows) {
        DecimalValue number = test::Record(row.left);
        // The right operand is read for sqrt and ln too, although they ignore it, so those rows
        // also need a number there.
        if (Failed(primitives.at(row.operation)(number, number, test::Record(row.right)))) {
            EXPECT_EQ(FailureText(), row.result) << row;
        } else if (row.operation == "ln" || row.operation == "^") {
            EXPECT_TRUE(IsClose(number, test::Record(row.result))) << row << " gave " << test::Spell(number);
        } else {
            EXPECT_EQ(test::Spell(number), row.result) << row;
        }
    }
}

}  // namespace
}  // namespace engine
