/*
 * Checks the conversions between dates, times, intervals and plain counts, and the printing of
 * integers in a chosen radix. The calendar functions return false on failure and leave the reason
 * in dateTimeModuleCode, so the tests look at that code right after the failing call, before
 * another call can change it. Dates are checked against a table and by a walk over consecutive
 * days, the other functions at the edges of their ranges.
 */
#include "engine/values/calendar/calendar_counts.h"

#include <gtest/gtest.h>

#include "engine/values/calendar/calendar_status.h"
#include "engine/values/text/radix_text.h"

namespace engine {
namespace {

using enum DateTimeModuleCode;

TEST(DayNumbers, AgreeWithTheReferenceInBothDirections) {
    const struct {
        std::uint16_t year;
        std::uint8_t month, day;
        std::int32_t number;
    } kRows[] = {
#include "tests/engine/values/calendar/day_numbers.inc"
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.number);
        // DateValue takes the day first, the reverse of the order in the table.
        const DateValue expected{row.day, row.month, row.year};
        std::int32_t number;
        DateValue date;
        ASSERT_TRUE(DateToDayNumber(expected, number) && DateFromDayNumber(date, row.number));
        EXPECT_EQ(number, row.number);
        EXPECT_EQ(date, expected);
    }
}

TEST(DayNumbers, RunWithoutGapThroughTheReformAndAFullLeapCycle) {
    DateValue previous{};
    // The span holds the dropped days of September 1752 and the century years 1800, 1900, 2000 and
    // 2100, of which only 2000 is a leap year.
    for (std::int32_t number = DayNumberOfJanFirst(1696); number < DayNumberOfJanFirst(2104); ++number) {
        DateValue date;
        std::int32_t back;
        // Besides the round trip, the packed word must grow from day to day, which catches a
        // repeated or misordered date that converts back correctly.
        const bool sound = DateFromDayNumber(date, number) && DateToDayNumber(date, back) && back == number &&
                           date.Word() > previous.Word() && date.day <= 31;
        if (!sound) FAIL() << "day " << number;
        previous = date;
    }
}

TEST(DayNumbers, DroppedDaysCountAsTheDaysAfterTheReform) {
    std::int32_t number;
    DateValue date;
    // The calendar went from 2 to 14 September 1752. The dropped 5th is still accepted and counts
    // 11 days on, as the 16th.
    ASSERT_TRUE(DateToDayNumber({5, 9, 1752}, number) && DateFromDayNumber(date, number));
    EXPECT_EQ(date, (DateValue{16, 9, 1752}));
}

TEST(CalendarCounts, FailuresZeroTheOutputAndLeaveTheirCode) {
    for (const std::int32_t number : {INT32_MIN, 0, 3'652'062, INT32_MAX}) {
        // Starts as a valid date, so that the check for an unset one proves that the failure
        // cleared it.
        DateValue date{1, 1, 1};
        EXPECT_FALSE(DateFromDayNumber(date, number) || date.IsSet()) << number;
        EXPECT_EQ(dateTimeModuleCode, DateOutOfRange);
    }
    std::int64_t hundredths;
    // Day 0 makes the date invalid, yet the output keeps the time part: 1 second and 5 hundredths
    // are 105.
    EXPECT_FALSE(DateTimeToHundredths({TimeValue::FromFields(0, 0, 1, 5), {0, 3, 2024}}, hundredths));
    EXPECT_EQ(dateTimeModuleCode, InvalidDate);
    EXPECT_EQ(hundredths, 105);

    IntervalValue interval;
    // One hundredth short of a billion days, at 8,640,000 hundredths a day: the largest negative
    // interval, with the sign on all parts.
    EXPECT_TRUE(IntervalFromHundredths(interval, -8'639'999'999'999'999));
    EXPECT_EQ(interval, (IntervalValue{-99, -59, -59, -23, -999'999'999}));
    // INT64_MIN has no positive counterpart in 64 bits, so negating it to get its size would
    // overflow.
    EXPECT_FALSE(IntervalFromHundredths(interval, INT64_MIN) || interval.IsSet());
    EXPECT_EQ(dateTimeModuleCode, IntervalOutOfRange);
}

TEST(CalendarCounts, IntervalPartsShareOneSignAndKeepTheirRanges) {
    const struct {
        std::int32_t days, hours, minutes, seconds, hundredths;
        bool valid;
    } kRows[] = {
        {0, 0, 0, 0, 0, true},
        {0, 0, 0, -59, -99, true},
        {999'999'999, 23, 59, 59, 99, true},
        {0, 0, -1, 30, 0, false},
        {1, 0, 0, 0, -1, false},
        {0, 24, 0, 0, 0, false},
        {0, 0, -60, 0, 0, false},
        {0, 0, 0, 0, 100, false},
        {INT32_MIN, 0, 0, 0, 0, false},
        {0, 0, 0, 60, 0, false},
        {1'000'000'000, 0, 0, 0, 0, false},
    };
    for (const auto& row : kRows) {
        IntervalValue interval;
        // Zero parts go with either sign, but -1 minute with 30 seconds fails. Parts are not
        // carried over either: 60 seconds is an error and not a minute.
        EXPECT_EQ(SetIntervalParts(interval, row.days, row.hours, row.minutes, row.seconds, row.hundredths),
                  row.valid)
            << "row " << &row - kRows;
    }
}

TEST(CalendarCounts, AutomationDatesLoseTheirEpochAndTheirMidnight) {
    DateTimeValue value;
    // 30 December 1899 is day zero of automation dates and means that there is no date. Seconds,
    // minutes and hours are stored one higher, 10:30 as 31 and 11, so that zero can mean an absent
    // part.
    ASSERT_TRUE(DateTimeFromOleFields(value, 1899, 12, 30, 10, 30, 0));
    EXPECT_EQ(value, (DateTimeValue{{0, 1, 31, 11}, {}}));
    // Midnight likewise counts as no time, and only the date remains.
    ASSERT_TRUE(DateTimeFromOleFields(value, 2024, 3, 5, 0, 0, 0));
    EXPECT_EQ(value, (DateTimeValue{{}, {5, 3, 2024}}));

    EXPECT_FALSE(DateTimeFromOleFields(value, 10000, 1, 1, 0, 0, 0));
    EXPECT_EQ(dateTimeModuleCode, DateOutOfRange);
    EXPECT_FALSE(DateTimeFromOleFields(value, 2024, 1, 1, 24, 0, 0));
    EXPECT_EQ(dateTimeModuleCode, TimeOutOfRange);
}

TEST(RadixText, CoversTheWholeRangeAndClampsTheRadix) {
    wchar_t wide[kRadixTextCapacity];
    char narrow[kRadixTextCapacity];
    EXPECT_STREQ(FormatInt64Radix(wide, 10, INT64_MIN), L"-9223372036854775808");
    EXPECT_STREQ(FormatUInt64Radix(wide, 16, UINT64_MAX), L"FFFFFFFFFFFFFFFF");
    // Radix 99 is clamped to 36, where 71 is 1 * 36 + 35 and prints as 1Z. Radix 0 becomes 2 on
    // the next line.
    EXPECT_STREQ(FormatInt64RadixA(narrow, 99, -71), "-1Z");
    EXPECT_STREQ(FormatUInt64RadixA(narrow, 0, 5), "101");
    EXPECT_STREQ(FormatUInt64RadixA(narrow, 2, 0), "0");
}

}  // namespace
}  // namespace engine
