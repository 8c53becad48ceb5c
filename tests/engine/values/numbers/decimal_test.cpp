/*
 * Checks the decimal record from its bytes upwards: layout, comparison, rounding to a declared
 * type, text in both directions, conversion to and from the other number types, arithmetic status
 * and the sortable byte form. Record builds a value from text and Spell turns one back, so most
 * cases can be stated as text. Where the stored form itself matters, BytesOf compares the bytes in
 * use. Many calls report a status with a code, and the cases tell a warning, which still delivers
 * a result, from a failure.
 */
#include "engine/values/numbers/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/values/number_values.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::Record;
using test::Spell;

// Copies just the Size() bytes in use, so leftovers behind the last digit cannot make two equal
// records differ.
Bytes BytesOf(const DecimalValue& record) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&record);
    return {first, first + record.Size()};
}

TEST(Decimal, RecordLayout) {
    // The first byte is a signed power of 100, the second holds the digit count with the sign in
    // its top bit, and base-100 digits follow. In 123.45 the power is 1, giving 1*100 + 23 +
    // 45/100. In 0.05 the power is -1, giving 5/100. Zero has no digits and drops its sign.
    EXPECT_EQ(BytesOf(Record("-0.00")), (Bytes{0, 0}));
    EXPECT_EQ(BytesOf(Record("0.05")), (Bytes{0xFF, 1, 5}));
    EXPECT_EQ(BytesOf(Record("0.5")), (Bytes{0xFF, 1, 50}));
    EXPECT_EQ(BytesOf(Record("123.45")), (Bytes{1, 3, 1, 23, 45}));
    EXPECT_EQ(BytesOf(Record("-7")), (Bytes{0, 0x81, 7}));
}

TEST(Decimal, ComparesByValue) {
    const char* const ascending[] = {"-100",   "-1.5", "-1",     "-0.05", "0",
                                     "1e-128", "1",    "1.0001", "99",    "100"};
    for (int i = 0; i < std::ssize(ascending); ++i) {
        for (int j = 0; j < std::ssize(ascending); ++j) {
            // The right-hand side is the sign of i - j, so each pair is tried in both orders and
            // each number against itself.
            EXPECT_EQ(CompareDecimals(Record(ascending[i]), Record(ascending[j])), (i > j) - (i < j))
                << ascending[i] << " with " << ascending[j];
        }
    }
    // These two records are not in the shortest form: one has a trailing zero digit, the other is
    // a negative zero with a power of 5. Comparison has to see through both, so they are written
    // as bytes and not made from text.
    EXPECT_EQ(CompareDecimals({1, 2, {1, 0}}, Record("100")), 0);
    EXPECT_EQ(CompareDecimals({5, 0x81, {0}}, kDecimalZero), 0);
}

TEST(Decimal, RoundsToPrecisionAndScale) {
    const struct {
        const char* number;
        int precision, scale;
        const char* result;
    } rows[] = {
        {"12.345", 5, 2, "12.35"},  {"-12.345", 5, 2, "-12.35"}, {"12.35", 5, 1, "12.4"},
        {"99.995", 5, 2, "100"},    {"0.005", 5, 2, "0.01"},     {"-0.004", 5, 2, "0"},
        {"0.0009", 5, 2, "0"},      {"0.5", 1, 0, "1"},          {"1234", 4, -2, "1200"},
        {"12.345", 0, 0, "12.345"},
    };
    for (const auto& row : rows) {
        // Precision counts the digits in total and scale those after the point. 99.995 at (5, 2)
        // becomes 100.00, which just fits. A scale of -2 rounds to hundreds, and precision 0
        // leaves the number as it is.
        DecimalValue record = Record(row.number);
        EXPECT_NUMERIC(Done, None, ApplyPrecisionScale(record, row.precision, row.scale));
        // Comparing bytes and not spelling also proves that -0.004 becomes the plain zero record,
        // with no sign or digits left behind.
        EXPECT_EQ(BytesOf(record), BytesOf(Record(row.result))) << row.number;
    }

    DecimalValue record = Record("999.995");
    // Rounding carries this to 1000.00, six digits where five are allowed. With scale 3 in the
    // next case two places remain before the point, too few for 999.
    EXPECT_NUMERIC(Failed, OutOfPrecision, ApplyPrecisionScale(record, 5, 2));
    EXPECT_NUMERIC(Failed, OutOfPrecision, ApplyPrecisionScale(record, 5, 3));
    EXPECT_NUMERIC(Failed, BadPrecision, ApplyPrecisionScale(record, 39, 0));
    EXPECT_NUMERIC(Failed, BadScale, ApplyPrecisionScale(record, 38, -85));
    // None of the four failures may have touched the record.
    EXPECT_EQ(Spell(record), "999.995");
}

TEST(Decimal, ReadsTextWithinLimits) {
    DecimalValue record;
    EXPECT_NUMERIC(Done, None, TextToDecimal(record, L"+00.0120E+3"));
    EXPECT_EQ(Spell(record), "12");
    // The thirty-ninth digit is cut off, not rounded: rounding would carry through all the nines
    // and give 1e+39.
    EXPECT_NUMERIC(Warning, Inexact, TextToDecimal(record, std::wstring(39, L'9').c_str()));
    EXPECT_EQ(Spell(record), "9." + std::string(37, '9') + "e+38");
    EXPECT_NUMERIC(Warning, Underflow, TextToDecimal(record, L"1e-129"));
    EXPECT_TRUE(record.IsZero());
    EXPECT_NUMERIC(Failed, Overflow, TextToDecimal(record, L"1e126"));
    // This exponent is 2^32 + 1, which would pass as 1 if it were gathered in 32 bits without a
    // check.
    EXPECT_NUMERIC(Failed, Overflow, TextToDecimal(record, L"1e4294967297"));
    // The length of the text is limited in itself, whatever its value; these hundred zeros are
    // refused.
    EXPECT_NUMERIC(Failed, TextTooLong, TextToDecimal(record, std::wstring(100, L'0').c_str()));
    EXPECT_NUMERIC(Failed, BadNotation, TextToDecimal(record, L"1.2.3"));
    EXPECT_NUMERIC(Failed, BadNotation, TextToDecimal(record, L"1e2x"));
    EXPECT_NUMERIC(Failed, OutOfPrecision, TextToDecimal(record, L"1", 39, 0));
}

TEST(Decimal, WritesTextThatFitsTheBuffer) {
    const struct {
        int (*write)(const DecimalValue&, wchar_t*, int);
        const char* number;
        int size;
        const wchar_t* text;  // Null: refused.
    } rows[] = {
        {DecimalToText, "1e37", 47, L"10000000000000000000000000000000000000"},
        {DecimalToText, "1e38", 47, L"1e+38"},
        {DecimalToText, "0.0001", 47, L"0.0001"},
        {DecimalToText, "-0.0000225", 47, L"-2.25e-05"},
        {DecimalToPlainText, "-12.345", 6, L"-12.3"},
        {DecimalToPlainText, "-12.345", 5, L"-12"},
        {DecimalToPlainText, "-12.345", 3, nullptr},
        {DecimalToExponentText, "0", 2, L"0"},
        {DecimalToExponentText, "1.2345", 9, L"1.23e+00"},
        {DecimalToExponentText, "1.5e100", 7, L"1e+100"},
        {DecimalToExponentText, "-1", 7, nullptr},
        {DecimalToFittingText, "100000", 47, L"100000"},
        {DecimalToFittingText, "1000000", 47, L"1e+06"},
        {DecimalToFittingText, "1234567891", 9, L"1.23e+09"},
        {DecimalToFittingText, "1e-9", 5, L"0.00"},
        {DecimalToFittingText, "1000000", 6, nullptr},
    };
    for (const auto& row : rows) {
        // The size given to a writer includes the terminator: "-12.3" needs 6. With 5 the point
        // would come last, so it is dropped too and "-12" remains. With 3 not even the whole part
        // fits, and the writer returns -1. The filler shows whether anything was written beyond
        // that size.
        std::wstring buffer(kDecimalTextSize + 1, L'#');
        const int length = row.write(Record(row.number), buffer.data(), row.size);
        EXPECT_EQ(length, row.text ? static_cast<int>(std::wcslen(row.text)) : -1) << row.number;
        // A refused row compares null with null, which EXPECT_STREQ accepts as equal; the buffer
        // is not looked at.
        EXPECT_STREQ(length < 0 ? nullptr : buffer.c_str(), row.text) << row.number;
        EXPECT_EQ(buffer[row.size], L'#') << row.number;
    }
}

TEST(Decimal, ConvertsIntegersAndCurrency) {
    DecimalValue record;
    Int32ToDecimal(record, INT32_MIN);
    EXPECT_EQ(Spell(record), "-2147483648");
    CurrencyToDecimal(record, INT64_MIN);
    EXPECT_EQ(Spell(record), "-922337203685477.5808");

    std::int32_t integer;
    // The last argument chooses rounding (true) or cutting off the fraction (false). That decides
    // whether 2147483647.5 overflows or gives INT32_MAX.
    EXPECT_NUMERIC(Done, None, DecimalToInt32(Record("-2147483648.4"), integer, true));
    EXPECT_EQ(integer, INT32_MIN);
    EXPECT_NUMERIC(Done, None, DecimalToInt32(Record("2147483647.5"), integer, false));
    EXPECT_EQ(integer, INT32_MAX);
    EXPECT_NUMERIC(Failed, Overflow, DecimalToInt32(Record("2147483647.5"), integer, true));
    // 2^64 + 1 would turn into 1 if the digits were summed in 64 bits without a check.
    EXPECT_NUMERIC(Failed, Overflow, DecimalToInt32(Record("18446744073709551617"), integer, true));

    CurrencyValue amount;
    DecimalToCurrency(Record("-0.00005"), amount);
    EXPECT_EQ(amount, -1);
    DecimalToCurrency(Record("0.00004"), amount);
    EXPECT_EQ(amount, 0);
    // Rounding to four places gives .5808, one ten-thousandth above the largest amount.
    EXPECT_NUMERIC(Failed, Overflow, DecimalToCurrency(Record("922337203685477.58075"), amount));
}

TEST(Decimal, ConvertsReals) {
    const struct {
        double real;
        const char* text;
    } rows[] = {{-0.0, "0"},
                {0.1 + 0.2, "0.3"},
                {-2.0 / 3, "-0.666666666666667"},
                {1000000000000005.0, "1000000000000010"},
                {1.5e125, "1.5e+125"},
                {1e-300, "0"}};
    DecimalValue record;
    for (const auto& row : rows) {
        // Fifteen significant digits are taken from a real: 0.1 + 0.2 becomes 0.3, and the
        // sixteenth digit of 1000000000000005 rounds up into the tens. A real too small for a
        // decimal becomes zero and does not fail.
        EXPECT_FALSE(Failed(Real8ToDecimal(record, row.real))) << row.text;
        EXPECT_EQ(Spell(record), row.text);
    }
    for (const double real : {1e126, -HUGE_VAL, std::nan("")}) {
        EXPECT_NUMERIC(Failed, Overflow, Real8ToDecimal(record, real));
    }
    EXPECT_EQ(DecimalToReal8(Record("0.07")), 0.07);
    EXPECT_EQ(DecimalToReal8(Record("-1.2345678901234567890123e100")), -1.2345678901234567e100);
}

TEST(Decimal, ArithmeticReportsWarningsAndDomains) {
    DecimalValue out;
    EXPECT_NUMERIC(Done, None, DecimalDivide(out, Record("1"), Record("8")));
    EXPECT_NUMERIC(Warning, Inexact, DecimalDivide(out, Record("1"), Record("3")));
    // Dropping the fraction is what this division is for, so 3 counts as exact. The quotient of
    // 1e50 and 3 has fifty digits, more than a record keeps, and brings the warning.
    EXPECT_NUMERIC(Done, None, DecimalIntDivide(out, Record("10"), Record("3")));
    EXPECT_NUMERIC(Warning, Inexact, DecimalIntDivide(out, Record("1e50"), Record("3")));
    EXPECT_NUMERIC(Warning, Inexact, DecimalAdd(out, Record("1e50"), Record("1")));
    EXPECT_NUMERIC(Warning, Underflow, DecimalMultiply(out, Record("1e-100"), Record("1e-100")));
    EXPECT_NUMERIC(Failed, NegativeRoot, DecimalSqrt(out, Record("-1")));
    EXPECT_NUMERIC(Failed, Domain, DecimalLn(out, Record("-1")));
    EXPECT_NUMERIC(Failed, Domain, DecimalPower(out, Record("0"), Record("-1")));
    EXPECT_NUMERIC(Failed, Domain, DecimalPower(out, Record("-8"), Record("0.5")));
    // Flipping the sign bit blindly would produce a negative zero.
    NegateDecimal(out, kDecimalZero);
    EXPECT_FALSE(out.IsNegative());
}

TEST(Decimal, SortableFormsAscendWithTheNumbers) {
    const struct {
        const char* number;
        Bytes form;
    } ascending[] = {
        {"-100", {61, 100, 102}},     {"-1.5", {62, 100, 51, 102}},
        {"-1", {62, 100, 102}},       {"0", {0x80}},
        {"0.05", {192, 6}},           {"1", {193, 2}},
        {"123.45", {194, 2, 24, 46}},
    };
    Bytes previous;
    DecimalValue back;
    for (const auto& row : ascending) {
        std::uint8_t bytes[kSortableDecimalSize];
        // The form is meant for plain byte comparison. Positive numbers start with 193 plus the
        // power of 100 and store each digit plus 1. Negative ones start with 62 minus the power
        // and store 101 minus each digit, so larger magnitudes come first. The closing 102 is
        // above any such digit, which puts -1.5 (62, 100, 51) before -1 (62, 100, 102).
        ASSERT_FALSE(Failed(DecimalToSortableBytes(bytes, Record(row.number), 0, 0)));
        // The first byte holds the length of the form and does not take part in the ordering.
        const Bytes form(bytes + 1, bytes + 1 + bytes[0]);
        EXPECT_EQ(form, row.form) << row.number;
        // The exchange hands over the previous form while storing this one; the first row is
        // compared with an empty vector, which is less than any form.
        EXPECT_LT(std::exchange(previous, form), form) << row.number;
        ASSERT_FALSE(Failed(DecimalFromSortableBytes(back, bytes)));
        EXPECT_EQ(Spell(back), row.number);
    }
    // The first two arrays consist of a length byte alone, so the length must be refused before
    // anything behind it is read. In the third, 101 would stand for the digit 100, which base 100
    // does not have.
    for (const Bytes& malformed : {Bytes{0}, Bytes{22}, Bytes{2, 193, 101}}) {
        EXPECT_TRUE(Failed(DecimalFromSortableBytes(back, malformed.data())));
    }
}

}  // namespace
}  // namespace engine
