/*
 * Checks how two tagged values are ordered, with -1, 0 or 1 as the answer. The reals come first,
 * because they compare with a tolerance in their last bits. A table of mixed pairs then shows
 * which type decides the comparison, and each pair is run in both directions. The last tests cover
 * the text comparison mode and operands that are references.
 */
#include "engine/values/operators/comparison.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "classlib/scope_exit.h"
#include "engine/values/state/option_word.h"
#include "tests/engine/values/operators/sample_operands.h"

namespace engine {
namespace {

using namespace test;
using namespace std::string_view_literals;

/// 1.0 and so many units in the last place.
double AboveOne(std::uint64_t units) {
    // Adding to the bit pattern moves a double up by whole steps, here 2^-52 each, which ordinary
    // addition of such small amounts would not spell out as clearly.
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(1.0) + units);
}

TEST(Comparison, RealsHaveATolerance) {
    const struct {
        double x, y;
        int order;
    } rows[] = {
        {0.1 + 0.2, 0.3, 0},
        {1.0, 1.0000001, -1},
        {-1.0, -1.0000001, 1},
        {AboveOne(63), 1.0, 0},
        {AboveOne(64), 1.0, 1},
        {AboveOne(0x100000000), AboveOne(0xFFFFFFC0), 0},
        {AboveOne(0x100000000), AboveOne(0xFFFFFFBF), 1},
        {AboveOne(0x10000), 1.0, 0},  // Only the lowest 16 bits measure the distance.
        {AboveOne(0x20000), 1.0, 1},
        {std::nextafter(1.0, 0.0), 1.0, -1},  // Never across a power of two.
        {5e-324, -1e-310, 0},
        {1e-310, 2.3e-308, -1},
        {5, -HUGE_VAL, 1},
        {HUGE_VAL, HUGE_VAL, 0},
        {std::nan(""), -HUGE_VAL, -1},
        {std::nan(""), -std::nan("1"), 0},
    };
    // Sixty-three units apart still counts as equal and sixty-four does not. Where the difference
    // carries out of the low 32 bits, sixty-four still passes: 0x100000000 less 0xFFFFFFC0 is 64.
    // NaN equals NaN and sorts below minus infinity, so these values have an order too.
    for (const auto& row : rows) {
        EXPECT_EQ(CompareRealsApprox(row.x, row.y), row.order) << std::hexfloat << row.x << " " << row.y;
        EXPECT_EQ(CompareRealsApprox(row.y, row.x), -row.order) << std::hexfloat << row.y << " " << row.x;
    }
}

TEST(Comparison, OrdersPairsAndLeavesThemAlone) {
    // The date is reused to build date-times. One with an empty time equals the plain date, while
    // one with an explicit midnight comes after it.
    const DateValue day = Sample(TypeCode::Date).Payload<DateValue>();
    struct {
        ValueHolder left, right;
        int order;
    } rows[] = {
        {Integer(INT32_MIN), Integer(INT32_MAX), -1},
        {Sample(TypeCode::Int8), Integer(258), -1},
        {Sample(TypeCode::Real4), Sample(TypeCode::Int16), 0},
        {{}, Integer(0), 0},
        {{}, Integer(-5), -1},
        {{}, String(L""), 0},
        {{}, ValueOf(TypeCode::Date, DateValue{0, 0, 2024}), -1},
        {{}, Sample(TypeCode::AssocArray), 0},
        {Boolean(true), Integer(5), 0},
        {Boolean(false), String(L"0"), -1},
        {Boolean(true), Boolean(false), 1},
        {CurrencyOf("1"), Real(0.99996), 0},
        {CurrencyOf("1"), DecimalOf("0.99996"), 1},
        {String(L"10"), Integer(9), 1},
        {String(L"10"), String(L"9"), -1},
        {String(L"abc"), String(L"abcd"), -1},
        {String(L"abc"), String(L"abc\0"sv), -1},
        {String(L"a"), String(L"Z"), 1},
        {BinaryOf("aaa"), BinaryOf("zz"), 1},
        {BinaryOf("\x80"), BinaryOf("\x01"), 1},
        {Sample(TypeCode::Date), Integer(45356), 0},
        {Sample(TypeCode::Date), ValueOf(TypeCode::DateTime, DateTimeValue{{}, day}), 0},
        {Sample(TypeCode::Date), ValueOf(TypeCode::DateTime, DateTimeValue{{0, 1, 1, 1}, day}), -1},
        {Sample(TypeCode::Date), String(L"2023/12/31"), 1},
        {Sample(TypeCode::Time), String(L"6:00:00"), 0},
        {Sample(TypeCode::Time), Sample(TypeCode::Interval), 1},
    };
    for (auto& [left, right, order] : rows) {
        const std::wstring operands = Describe(left) + L", " + Describe(right);
        // Against a number, nil compares by truth: it equals 0 but is below -5, which counts as
        // true. A number draws text to its side, so "10" is above 9, yet between two strings "10"
        // is below "9". Binaries go by length first and then by unsigned bytes. Currency rounds a
        // real to four places, making 0.99996 equal to 1, but keeps to all the digits of a
        // decimal.
        EXPECT_EQ(CompareOperands(left, right), order) << operands;
        EXPECT_EQ(CompareOperands(right, left), -order) << operands;
        // Any conversion must have happened on copies, so both operands still read as before.
        EXPECT_EQ(Describe(left) + L", " + Describe(right), operands);
    }
}

TEST(Comparison, StringsFollowTheModeInForce) {
    // Text mode ignores case and character width, and puts "a" before "Z", the reverse of the
    // result in the table above. The option is global, so it is set for this scope alone.
    const classlib::ScopedValue text(EngineOptionWord(), kOptionCompareText);
    EXPECT_EQ(CompareResolvedCopies(String(L"ABC"), String(L"ａｂｃ")), 0);
    EXPECT_EQ(CompareResolvedCopies(String(L"a"), String(L"Z")), -1);
}

TEST(Comparison, IndirectOperandsAreResolvedInPlaceOrInCopies) {
    ValueHolder variable = String(L"b");
    ValueHolder reference = ReferenceTo(variable), other = String(L"a");
    EXPECT_EQ(CompareValues(other, reference), -1);
    EXPECT_EQ(CompareResolvedLeftCopy(reference, other), 1);
    EXPECT_EQ(CompareResolvedCopies(reference, reference), 0);
    // Has to stand before the next call: the comparisons so far left the reference in place, while
    // CompareOperands replaces it with the string it refers to.
    EXPECT_TRUE(reference.Is(TypeCode::Reference));
    EXPECT_EQ(CompareOperands(reference, other), 1);
    EXPECT_EQ(Describe(reference), L"string b");
}

}  // namespace
}  // namespace engine
