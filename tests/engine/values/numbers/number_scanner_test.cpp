/*
 * Checks the scanner that finds a number at the start of a text and reports its kind, its
 * magnitude and how many characters it used. ScanNumberText leaves the sign out of the magnitude,
 * while ScanNumberValue applies it and converts to a wanted kind. The tables also separate text
 * that holds no number from numbers that are malformed or out of range.
 */
#include "engine/values/numbers/number_scanner.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/values/engine_values.h"
#include "tests/support/values/number_values.h"

namespace engine {
namespace {

using enum NumberKind;

TEST(NumberScanner, FindsKindMagnitudeAndLength) {
    const struct {
        std::wstring text;
        NumberKind kind;
        double magnitude;
        std::uint32_t used;
    } rows[] = {
        {L"12abc", Integer, 12, 2},
        {L"-123.0", Integer, 123, 6},
        {L"1.5e+3-1", Integer, 1500, 6},
        {L"7..2", Integer, 7, 2},
        {L"0.00e5", Integer, 0, 6},
        {L"１２．５ｅ１", Integer, 125, 6},
        {std::wstring(41, L'0') + L"1", Integer, 1, 42},
        {L"2147483647", Integer, 2147483647, 10},
        {L"2147483648", Real, 2147483648.0, 10},
        {L"+.5", Real, 0.5, 3},
        {L"0.0012E-2", Real, 0.000012, 9},
        {L"9007199254740993.000000000000000000001", Real, 9007199254740994.0, 38},
        {L"1.79769313486231e308", Real, 1.79769313486231e308, 20},
        {L"2.22507385850721e-308", Real, 2.22507385850721e-308, 21},
    };
    for (const auto& row : rows) {
        // A whole value that fits 32 bits is an integer however it is written, so 1.5e+3 gives
        // 1500. Leading zeros do not count towards the digit limit. 9007199254740993 lies halfway
        // between two doubles, and the distant final 1 must tip it up to ...994.
        const NumberScanState number = ScanNumberText(row.text.c_str());
        EXPECT_EQ(number.kind, row.kind) << row.text;
        EXPECT_EQ(row.kind == Integer ? number.integer : number.real, row.magnitude) << row.text;
        EXPECT_EQ(number.used, row.used) << row.text;
    }
}

TEST(NumberScanner, TellsFaultyNumbersFromOtherText) {
    // Without a digit in front there is no number, and a leading blank is not skipped.
    for (const wchar_t* text : {L"", L" 1", L"e5", L"-", L".", L"+-1", L".e1"}) {
        EXPECT_EQ(ScanNumberText(text).kind, NotANumber) << text;
    }
    const std::pair<std::wstring, EngineError> rows[] = {
        {L"1e", EngineError::BadNumberNotation},
        {L"1e-x", EngineError::BadNumberNotation},
        {L"1e99999999999", EngineError::ConstantTooLarge},
        {L"1.797693134862311e308", EngineError::ConstantTooLarge},
        {L"1e-400", EngineError::ConstantTooSmall},
        {L"2.2250738585072e-308", EngineError::ConstantTooSmall},
        {L"." + std::wstring(400, L'0') + L"1", EngineError::ConstantTooSmall},
        {std::wstring(39, L'1'), EngineError::TooManyDigits},
    };
    for (const auto& [text, error] : rows) {
        // Once digits have been read, a broken exponent is an error and not the end of the number.
        const NumberScanState number = ScanNumberText(text.c_str());
        EXPECT_EQ(number.kind, Error) << text;
        EXPECT_EQ(number.error, error) << text;
    }
}

TEST(NumberScanner, ConvertsToTheWantedKind) {
    // The magnitude 2147483648 is too large for an integer by itself; it fits because the sign is
    // applied before the range is checked.
    EXPECT_EQ(ScanNumberValue(L"-2147483648", Integer).integer, INT32_MIN);
    EXPECT_EQ(ScanNumberValue(L"-2.5", Integer).integer, -3);
    EXPECT_ENGINE_ERROR(Overflow, ScanNumberValue(L"2147483648", Integer));
    EXPECT_EQ(ScanNumberValue(L"-3", Real).kind, Real);
    EXPECT_EQ(ScanNumberValue(L"-3", Real).real, -3.0);
    EXPECT_EQ(test::Spell(ScanNumberValue(L"-0.1x", Decimal).decimal), "-0.1");
    EXPECT_EQ(ScanNumberValue(L"0", Decimal).kind, Decimal);
    // This failure is read from the returned state, unlike the integer overflow above.
    EXPECT_EQ(ScanNumberValue(L"1e126", Decimal).error, EngineError::Overflow);
}

}  // namespace
}  // namespace engine
