/*
 * Checks how tagged values store decimals and turn into currency or decimal numbers. The helpers
 * build a value of a given type, a conversion runs on it, and the result is compared as text. Two
 * rules run through the cases: rounding a copy must not reach its source, and a failed conversion
 * in place must leave the value as it was.
 */
#include "engine/values/conversion/number_values.h"

#include <gtest/gtest.h>

#include "engine/values/calendar/calendar_types.h"
#include "tests/support/values/engine_values.h"
#include "tests/support/values/number_values.h"

namespace engine {
namespace {

using namespace test;

TypeDescriptor DecimalType(std::uint8_t precision, std::int8_t scale) {
    TypeDescriptor descriptor(TypeCode::Decimal);
    descriptor.decimal = {precision, scale};
    return descriptor;
}

TEST(NumberValues, TenDigitBytesAreStoredInline) {
    const ValueHolder small = DecimalOf("12345678901234567891");
    // Twenty digits make ten base-100 bytes, the most that is kept inside the value itself. The
    // next number has twenty-one digits and needs an eleventh byte, which shows in the top bits of
    // its type word.
    EXPECT_EQ(small.type.bits, 0x20C00009u);
    EXPECT_EQ(small.decimal, small.InlineDecimalBytes());
    EXPECT_EQ(TextOf(small), L"12345678901234567891");

    const ValueHolder large = DecimalOf("123456789012345678912");
    EXPECT_EQ(large.type.bits, 0x80C00009u);
    EXPECT_EQ(TextOf(large), L"123456789012345678912");
}

TEST(NumberValues, ADeclaredTypeRoundsOnlyTheValuesOwnDigits) {
    // The second text has too many digits to be stored inline, so this covers both ways of
    // storage.
    for (const char* text : {"1.005", "1.005000000000000000000000001"}) {
        const ValueHolder source = DecimalOf(text);
        ValueHolder copy;
        CopyValue(copy, source);
        ApplyDecimalTypeToValue(copy, DecimalType(5, 2));
        EXPECT_EQ(TextOf(copy), L"1.01") << text;
        EXPECT_EQ(Spell(*source.Decimal()), text);
        // Precision 2 with scale 2 leaves no place before the point, so 1.01 cannot fit.
        EXPECT_ENGINE_ERROR(DecimalOutOfRange, ApplyDecimalTypeToValue(copy, DecimalType(2, 2)));
    }
}

TEST(NumberValues, EveryScalarConverts) {
    ValueHolder target = Integer(-7);
    ValueHolder reference, noon;
    reference.SetReference(&target);
    // The parts of a time are stored one higher than their value: 13 is twelve o'clock, half a
    // day, and hence 0.5.
    noon.Set(BaseTypeWord(TypeCode::Time), TimeValue{0, 1, 1, 13});
    const struct {
        ValueHolder value;
        const char* currency;
        const char* decimal;
    } rows[] = {
        {{}, "0", "0"},
        {Boolean(true), "1", "1"},
        {Real(0.000175), "0.0002", "0.000175"},
        {CurrencyOf("-1.5"), "-1.5", "-1.5"},
        {DecimalOf("2.00005"), "2.0001", "2.00005"},
        {String(L"12.34567 yen"), "12.3457", "12.34567"},
        {String(L" 12"), "0", "0"},
        {std::move(noon), "0.5", "0.5"},
        {std::move(reference), "-7", "-7"},
    };
    for (const auto& row : rows) {
        DecimalValue record;
        // Nil counts as 0, and so does text with no number at its start, such as " 12". Currency
        // rounds to four places where the decimal keeps its digits: 2.00005 gives 2.0001.
        ValueAsDecimal(row.value, record);
        EXPECT_EQ(Spell(record), row.decimal);
        EXPECT_EQ(Spell(ValueAsCurrency(row.value)), row.currency);
    }
}

TEST(NumberValues, AFailedConversionLeavesTheValue) {
    ValueHolder text = String(L"1e20");
    EXPECT_ENGINE_ERROR(Overflow, ConvertValueToCurrencyInPlace(text));
    // 1e20 has twenty-one digits, so precision 20 is one too few and 21 succeeds below.
    EXPECT_ENGINE_ERROR(DecimalOutOfRange, ConvertValueToDecimalInPlace(text, 20, 0));
    EXPECT_EQ(Describe(text), L"string 1e20");
    ConvertValueToDecimalInPlace(text, 21, 0);
    EXPECT_EQ(Describe(text), L"decimal 100000000000000000000");

    // A malformed number is an error, while text without any number would give 0.
    EXPECT_ENGINE_ERROR(BadNumberNotation, ValueAsCurrency(String(L"1e")));
    text.Set(BaseTypeWord(TypeCode::Binary), BinaryPayload{});
    EXPECT_ENGINE_ERROR(CannotConvert, ValueAsCurrency(text));
    EXPECT_ENGINE_ERROR(CannotConvert, ConvertValueToDecimalInPlace(text));
}

TEST(NumberValues, RangesIncludeTheBoundsTheyName) {
    // The upper bound of a currency range applies without a flag, and without its inclusion flag
    // the value 2 itself is outside.
    const CurrencyRange amounts{kRangeIncludesLow, Amount("1"), Amount("2")};
    EXPECT_TRUE(CurrencyInRange(CurrencyOf("1"), amounts));
    EXPECT_FALSE(CurrencyInRange(CurrencyOf("2"), amounts));

    // A decimal range has separate flags for having a bound and for including it. The low bound of
    // 1 is ignored here, so -5 passes.
    DecimalRange numbers{kRangeHasHigh | kRangeIncludesHigh, Record("1"), Record("2")};
    EXPECT_TRUE(DecimalInRange(DecimalOf("-5"), numbers));
    EXPECT_TRUE(DecimalInRange(DecimalOf("2"), numbers));
    EXPECT_FALSE(DecimalInRange(DecimalOf("2.1"), numbers));
    // Now the low bound applies but is not included, so 1 itself falls outside.
    numbers.flags |= kRangeHasLow;
    EXPECT_FALSE(DecimalInRange(DecimalOf("1"), numbers));
}

}  // namespace
}  // namespace engine
