/*
 * Checks currency amounts, which are held as 64-bit integers counting ten-thousandths, so that
 * "+1.5" is 15000. The cases go through reading text, rounding to a 32-bit integer, taking in a
 * real, and the logarithm and power. Many of them sit just inside or just outside a limit.
 */
#include "engine/values/numbers/currency.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/values/engine_values.h"
#include "tests/support/values/number_values.h"

namespace engine {
namespace {

using test::Amount;
using test::Spell;

TEST(Currency, ParsesStrictly) {
    EXPECT_EQ(Amount("+1.5"), 15000);
    EXPECT_EQ(Amount(".0005"), 5);
    // A second point is passed over and the digits behind it still count, so this reads as 1.23.
    EXPECT_EQ(Amount("1.2.3"), 12300);
    EXPECT_EQ(Amount("-0.99995 and more"), -10000);
    EXPECT_EQ(Amount("-922337203685477.5808"), INT64_MIN);

    CurrencyValue amount;
    EXPECT_NUMERIC(Failed, Overflow, ParseCurrencyText(amount, L"922337203685477.5808"));
    // Leading zeros use up places before the point: sixteen digits overflow even though the value
    // is 1.
    EXPECT_NUMERIC(Failed, Overflow, ParseCurrencyText(amount, L"0000000000000001"));
    EXPECT_NUMERIC(Failed, BadNotation, ParseCurrencyText(amount, L"1e3"));
}

TEST(Currency, RoundsToAnIntegerWithinRange) {
    EXPECT_EQ(CurrencyToInt32(Amount("-1.5")), -2);
    // The range is checked after rounding, so a fraction below one half beyond either limit still
    // fits.
    EXPECT_EQ(CurrencyToInt32(Amount("2147483647.4999")), INT32_MAX);
    EXPECT_EQ(CurrencyToInt32(Amount("-2147483648.4999")), INT32_MIN);
    EXPECT_ENGINE_ERROR(Overflow, CurrencyToInt32(Amount("2147483647.5")));
    EXPECT_ENGINE_ERROR(Overflow, CurrencyToInt32(INT64_MAX));
    EXPECT_ENGINE_ERROR(Underflow, CurrencyToInt32(Amount("-2147483648.5")));
    EXPECT_ENGINE_ERROR(Underflow, CurrencyToInt32(INT64_MIN));
}

TEST(Currency, TakesOnlyRealsThatFit) {
    CurrencyValue amount;
    EXPECT_NUMERIC(Done, None, Real8ToCurrency(amount, -0.000175));
    // -0.000175 is -1.75 ten-thousandths, which rounds to -2.
    EXPECT_EQ(amount, -2);
    for (const double real : {1e20, -1e15, HUGE_VAL, std::nan("")}) {
        EXPECT_NUMERIC(Failed, Overflow, Real8ToCurrency(amount, real));
    }
}

TEST(Currency, LogarithmAndPowerGoThroughDecimals) {
    CurrencyValue amount;
    EXPECT_FALSE(Failed(CurrencyLn(amount, Amount("10"))));
    EXPECT_EQ(Spell(amount), "2.3026");
    EXPECT_FALSE(Failed(CurrencyPower(amount, Amount("2"), Amount("0.5"))));
    EXPECT_EQ(Spell(amount), "1.4142");
    EXPECT_NUMERIC(Failed, Domain, CurrencyLn(amount, 0));
    EXPECT_NUMERIC(Failed, Overflow, CurrencyPower(amount, Amount("10"), Amount("15")));
}

}  // namespace
}  // namespace engine
