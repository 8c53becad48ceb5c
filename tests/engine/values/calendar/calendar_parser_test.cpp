/*
 * Runs the calendar parsers over tables of texts and compares what comes out as text. A reading
 * that succeeds is printed back in the standard form, and one that fails is turned into its error
 * number, so a single expected string covers both outcomes. Within a type, one error number stands
 * for text that does not fit the grammar and another for values out of range.
 */
#include "engine/values/calendar/grammar/calendar_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/values/calendar/calendar_status.h"
#include "engine/values/calendar/calendar_text.h"

namespace engine {
namespace {

/// A text, and how its value prints or the number of the error that it gives.
struct Reading {
    const wchar_t* text;
    // Parts that the text leaves out stay blank between the separators, so "/03/05" is a date
    // without a year.
    const wchar_t* expected;
};

std::wstring FailureNumber() {
    // Reads the code left by the latest parse, so it must be called before another one runs.
    return L"error " + std::to_wstring(200 + static_cast<int>(dateTimeModuleCode));
}

// Payload is deduced from both function pointers, so a parser can only be paired with the printer
// of the same type.
template <typename Payload>
void ExpectReadings(bool (*parse)(Payload&, const wchar_t*), std::size_t (*print)(Payload, wchar_t*),
                    std::initializer_list<Reading> readings) {
    for (const Reading& reading : readings) {
        Payload payload;
        wchar_t printed[kDateTimeTextCapacity];
        const bool parsed = parse(payload, reading.text);
        // The printer fills the buffer and returns the length, and as an argument it runs before
        // the string is constructed from that buffer.
        const std::wstring outcome =
            parsed ? std::wstring(printed, print(payload, printed)) : FailureNumber();
        EXPECT_EQ(outcome, reading.expected) << reading.text;
        // A failed parse must also leave the payload unset, not filled with the parts read before
        // the error.
        EXPECT_TRUE(parsed || !payload.IsSet()) << reading.text;
    }
}

// clang-format off
TEST(CalendarParser, ReadsDates) {
    // Numbers fill up from the right: one is a day, two are month and day, three start with the
    // year. A plain 5 is the year 5, while '98 is 1998. Era years count from 1, so H10 is 1988 +
    // 10 = 1998, and S65 is refused because the era ended in its year 64. Without a year, 2/29 is
    // allowed. Error 204 is bad grammar and 208 a date that does not exist.
    ExpectReadings(ParseUnfoldedDateText, DateToText, {
        {L"", L"//"},
        {L" 2024 / 3 / 5 ", L"2024/03/05"},
        {L"２０２４－３．５", L"2024/03/05"},
        {L"5/1/2", L"0005/01/02"},
        {L"3/5", L"/03/05"},
        {L"3/", L"/03/"},
        {L"5", L"//05"},
        {L"/3/5", L"/03/05"},
        {L"2024//5", L"2024//05"},
        {L"2/29", L"/02/29"},
        {L"'98-1-2", L"1998/01/02"},
        {L"'98//2", L"1998//02"},
        {L"2024年3月5日", L"2024/03/05"},
        {L"2024年5日", L"2024//05"},
        {L"年3月日", L"/03/"},
        {L"H10.4.1", L"1998/04/01"},
        {L"h元.5.1", L"1989/05/01"},
        {L"S64.1.7", L"1989/01/07"},
        {L"M. 45/7/30", L"1912/07/30"},
        {L"大正 15年12月", L"1926/12/"},
        {L"Mar 5, 2024", L"2024/03/05"},
        {L"september 30,'99", L"1999/09/30"},
        {L"Aug., 平成3", L"1991/08/"},
        {L"5 MAY.", L"/05/05"},
        {L"2024/2/30", L"error 208"},
        {L"1700/2/29", L"error 208"},
        {L"Apr 31", L"error 208"},
        {L"2024/13/1", L"error 208"},
        {L"0/1/1", L"error 208"},
        {L"12345/1/1", L"error 208"},
        {L"'123/1/1", L"error 208"},
        {L"S65.1.1", L"error 208"},
        {L"H8012.1.1", L"error 208"},
        {L"H10.4", L"error 204"},
        {L"T/1/1", L"error 204"},
        {L"'/1/1", L"error 204"},
        {L"JUX 5", L"error 204"},
        {L"2024/3/5 10:30:00", L"error 204"},
    });
}

TEST(CalendarParser, ReadsTimes) {
    // A lone number is seconds, and trailing colons move it up to minutes or hours. After a point
    // come decimals, so 0.5 is 50 hundredths, but a number behind the seconds sign counts
    // hundredths itself: 3秒4 is 03.04. PM adds 12 to the hour modulo 24, so 12時 PM is 00 and 12時
    // AM stays 12. Without an hour, as in 3:04 PM, the marker changes nothing.
    ExpectReadings(ParseUnfoldedTimeText, TimeToText, {
        {L"", L"::"},
        {L"10", L"::10"},
        {L"10:30", L":10:30"},
        {L"10:", L":10:"},
        {L"10::", L"10::"},
        {L":5:6", L":05:06"},
        {L"9:5:0.5", L"09:05:00.50"},
        {L"1:2.05", L":01:02.05"},
        {L"10時30分", L"10:30:"},
        {L"1時2分3秒4", L"01:02:03.04"},
        {L"1°2′3″4", L"01:02:03.04"},
        {L"1*3\"", L"01::03"},
        {L"午後3時", L"15::"},
        {L"3時 pm", L"15::"},
        {L"後 3:04:05", L"15:04:05"},
        {L"3:04:05 P.M.", L"15:04:05"},
        {L"3:04 PM", L":03:04"},
        {L"12時 PM", L"00::"},
        {L"12時 AM", L"12::"},
        {L"3時30 PM", L"15:30:"},
        {L"3時30 AM", L"03:30:"},
        {L"3時20分10 PM", L"15:20:10"},
        {L"3°20 PM", L"15:20:"},
        {L"3°20′10 AM", L"03:20:10"},
        {L"3時60 PM", L"error 209"},
        {L"15時 PM", L"error 209"},
        {L"24:00:00", L"error 209"},
        {L"1:60", L"error 209"},
        {L"100", L"error 209"},
        {L"1.234", L"error 209"},
        {L"1.", L"error 205"},
        {L"3時 P", L"error 205"},
        {L"1:02:03 JST", L"error 205"},
        {L"AM AM AM AM AM", L"error 205"},
        {L"AM AM AM 1:2", L"error 205"},
    });
}

TEST(CalendarParser, ReadsDateTimes) {
    // Times marked GMT are moved to Japan time, nine hours ahead, less the given offset: 23:00
    // GMT-1 is 23 + 9 + 1 = 33, or 09:00 on the next day. A date without a year is left unmoved.
    // Offsets beyond 12 fail with error 210, as does a shift that leaves the years 1 to 9999.
    ExpectReadings(ParseUnfoldedDateTimeText, DateTimeToText, {
        {L"2024/03/05;10:30:00.01", L"2024/03/05;10:30:00.01"},
        {L"2024/3/5 10", L"2024/03/05;::10"},
        {L"2024/3/5", L"2024/03/05"},
        {L"10:30:00", L"10:30:00"},
        {L"00:30:00", L"00:30:00"},
        {L"0時5分", L"00:05:"},
        {L"2024年3月0時", L"2024/03/;00::"},
        {L"0/3/5", L"error 210"},
        {L"2024年3月5日 午後3時", L"2024/03/05;15::"},
        {L"2024年3月10時", L"2024/03/;10::"},
        {L"Mar 5, 2024 1:02:03 PM", L"2024/03/05;13:02:03"},
        {L"2024/3/5 23:00:00 JST", L"2024/03/05;23:00:00"},
        {L"2024/3/5 23:00:00 GMT", L"2024/03/06;08:00:00"},
        {L"2024/12/31 PM 11:00:00 GMT - 1", L"2025/01/01;09:00:00"},
        {L"2024/3/1 1:00:00 GMT+12", L"2024/02/29;22:00:00"},
        {L"3/5 23:00:00 GMT", L"/03/05;23:00:00"},
        {L"9999/12/31 23:00:00 GMT", L"error 210"},
        {L"1/1/1 0:00:00 GMT+10", L"error 210"},
        {L"2024/3/5 1:00:00 GMT+13", L"error 210"},
        {L"2023/2/29 1:00:00", L"error 210"},
        {L"2024/3/5 1:00:00 GMT+", L"error 206"},
        {L"2024/3/5 1:00:00 JS", L"error 206"},
    });
}

TEST(CalendarParser, ReadsIntervals) {
    // Unlike times, intervals carry over: 90 seconds is 1:30, and 23時90分 is 24:30. Days print as
    // hours, so 1 day and 2 hours give 26. A bare number after a unit sign can mean hundredths,
    // which is why 1日5 ends in .05 and 1日100 is out of range. The limit of 999,999,999 days
    // applies after carrying, so 24 more hours exceed it.
    ExpectReadings(ParseUnfoldedIntervalText, IntervalToText, {
        {L"-", L"0:00:00"},
        {L"1.5", L"0:00:01.50"},
        {L"-90", L"-0:01:30"},
        {L"+1:30", L"0:01:30"},
        {L"26:3:4", L"26:03:04"},
        {L"1:2:3:4.05", L"26:03:04.05"},
        {L"-1日2時間", L"-26:00:00"},
        {L"1日2時3分4秒5", L"26:03:04.05"},
        {L"1,2°3′4″5", L"26:03:04.05"},
        {L"23時90分", L"24:30:00"},
        {L"1日5", L"24:00:00.05"},
        {L"-999999999:23:59:59.99", L"-23999999999:59:59.99"},
        {L"999999999日24時", L"error 211"},
        {L"2147483648", L"error 211"},
        {L"1日100", L"error 211"},
        {L"1.5x", L"error 207"},
        {L"1.555", L"error 207"},
        {L"1:", L"error 207"},
        {L"1日2°", L"error 207"},
    });
}

TEST(CalendarParser, LetsTheTextDecideItsType) {
    // Slashes lead to a date, colons to a time, and both to a date with time; a semicolon after
    // the date is enough even if no time follows. The error number shows which type was being
    // read: 208 for 12345, but 210 for an impossible date with a time. Some trailing text is
    // accepted, as after 1:02:03.4.
    const Reading kReadings[] = {
        {L"2024/3/5", L"date 2024/03/05"},
        {L"2024年3月5日", L"date 2024/03/05"},
        {L"2024/3/5 (火)", L"date 2024/03/05"},
        {L"2024年3月", L"date 2024/03/"},
        {L"3/5", L"date /03/05"},
        {L"10:30", L"time :10:30"},
        {L"::5", L"time ::05"},
        {L"1:02:03.4 and more", L"time 01:02:03.40"},
        {L"3/5 10:30", L"datetime /03/05;:10:30"},
        {L"3/5:30", L"datetime /03/05;::30"},
        {L"2024/3/5;", L"datetime 2024/03/05"},
        {L"2024/3/5;::7", L"datetime 2024/03/05;::07"},
        {L"2024/3/5 10:30:00", L"datetime 2024/03/05;10:30:00"},
        {L"2024/3/5 10", L"datetime 2024/03/05;::10"},
        {L"2024/2/30 1:02:03.4", L"error 210"},
        {L"12345", L"error 208"},
        {L"0/1/1", L"error 208"},
        {L"25:00:00", L"error 209"},
        {L"2024/3/5 two words", L"error 204"},
        {L"1:2x", L"error 205"},
        {L"2024/3/5;x", L"error 206"},
    };
    // Indexed by the kind that the parser returns. Entry 0 is the failure, and its null pointer
    // selects the error number below.
    const wchar_t* const kKindNames[] = {nullptr, L"date ", L"time ", L"datetime "};
    for (const Reading& reading : kReadings) {
        DateTimeValue value;
        const wchar_t* kind = kKindNames[static_cast<int>(ParseUnfoldedDateOrTimeText(value, reading.text))];
        wchar_t printed[kDateTimeTextCapacity];
        // Runs after a failure too, but the printed text is used only when there is a kind.
        DateTimeToText(value, printed);
        EXPECT_EQ(kind ? std::wstring(kind) + printed : FailureNumber(), reading.expected) << reading.text;
    }
}
// clang-format on

}  // namespace
}  // namespace engine
