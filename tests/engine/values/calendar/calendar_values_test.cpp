#include <cmath>

#include "classlib/scope_exit.h"
#include "engine/values/conversion/calendar_conversions.h"
#include "engine/values/operators/calendar_operators.h"
#include "engine/values/operators/comparison.h"
#include "engine/values/state/option_word.h"
#include "engine/values/state/unit_word.h"
#include "tests/support/values/engine_values.h"

namespace engine {
namespace {

using test::Integer;
using test::Real;
using test::String;

ValueHolder AsDate(const ValueRecord& source) {
    ValueHolder value;
    InitDateValue(value, ValueToDate(source));
    return value;
}

ValueHolder AsTime(const ValueRecord& source) {
    ValueHolder value;
    InitTimeValue(value, ValueToTime(source));
    return value;
}

ValueHolder AsDateTime(const ValueRecord& source) {
    ValueHolder value;
    InitDateTimeValue(value, ValueToDateTime(source));
    return value;
}

ValueHolder AsInterval(const ValueRecord& source) {
    ValueHolder value;
    InitIntervalValue(value, ValueToInterval(source));
    return value;
}

ValueHolder Date(const wchar_t* text) {
    return AsDate(String(text));
}

ValueHolder Time(const wchar_t* text) {
    return AsTime(String(text));
}

ValueHolder DateTime(const wchar_t* text) {
    return AsDateTime(String(text));
}

ValueHolder Interval(const wchar_t* text) {
    return AsInterval(String(text));
}

/// The type and text of the value that the action gives, or "error" and the number that it raises.
template <typename Action>
std::wstring OutcomeOf(Action action) {
    std::wstring outcome;
    const EngineError error = test::ErrorOf([&] { outcome = test::Describe(action()); });
    return error == EngineError::None ? outcome : L"error " + std::to_wstring(static_cast<int>(error));
}

TEST(CalendarConversions, CoverEverySourceAndRange) {
    ValueHolder variable = String(L"2024/3/5");
    ValueHolder reference;
    reference.SetReference(&variable);
    const struct {
        ValueHolder (*convert)(const ValueRecord&);
        ValueHolder source;
        const wchar_t* expected;
    } kRows[] = {
        {AsDate, {}, L"date //"},
        {AsDate, test::Boolean(true), L"date 1899/12/31"},
        {AsDate, Real(1.5), L"date 1900/01/01"},
        {AsDate, std::move(reference), L"date 2024/03/05"},
        {AsDate, DateTime(L"2024/3/5 1:02:03"), L"date 2024/03/05"},
        {AsDate, Time(L"1:02:03"), L"error 94"},
        {AsDate, Integer(INT32_MAX), L"error 208"},
        {AsDate, Real(NAN), L"error 208"},
        {AsTime, Real(0.5), L"time 12:00:00"},
        {AsTime, DateTime(L"2024/3/5 1:02:03"), L"time 01:02:03"},
        {AsTime, Interval(L"90分"), L"time 01:30:00"},
        {AsTime, Interval(L"-1"), L"error 94"},
        {AsTime, Interval(L"1日"), L"error 94"},
        {AsTime, Integer(1), L"error 209"},
        {AsTime, Real(-1e-12), L"error 209"},
        {AsTime, Real(NAN), L"error 209"},
        {AsDateTime, Real(-0.25), L"datetime 1899/12/29;18:00:00"},
        {AsDateTime, Time(L"1:02:03"), L"datetime 01:02:03"},
        {AsDateTime, Interval(L"1"), L"error 94"},
        {AsDateTime, Integer(3'000'000), L"error 208"},
        {AsDateTime, Integer(-700'000), L"error 210"},
        {AsDateTime, Real(INFINITY), L"error 210"},
        {AsInterval, Real(-1.5), L"interval -36:00:00"},
        {AsInterval, Time(L"10時"), L"interval 10:00:00"},
        {AsInterval, Date(L"2024/3/5"), L"error 94"},
        {AsInterval, Integer(1'000'000'000), L"error 211"},
        {AsInterval, Real(NAN), L"error 211"},
    };
    for (const auto& row : kRows) {
        EXPECT_EQ(OutcomeOf([&] { return row.convert(row.source); }), row.expected) << "row " << &row - kRows;
    }
    EXPECT_ENGINE_ERROR(InvalidDate, CalendarValueToReal(Date(L"2024/3/")));
}

TEST(CalendarConversions, FollowTheUnitWord) {
    // What 1900-01-01, that day's noon, and twelve hours count in each unit.
    const struct {
        std::uint32_t unit;
        double date, dateTime, halfDay;
    } kRows[] = {
        {0, 5'992'686'720'000, 5'992'691'040'000, 4'320'000},
        {1, 59'926'867'200, 59'926'910'400, 43'200},
        {2, 998'781'120, 998'781'840, 720},
        {3, 16'646'352, 16'646'364, 12},
        {4, 693'598, 693'598.5, 0.5},
        {7, 2, 2.5, 0.5},
        {8, 17'280'000, 21'600'000, 0.5},
        {9, 172'800, 216'000, 0.5},
        {10, 2'880, 3'600, 0.5},
        {11, 48, 60, 0.5},
        {12, 2, 2.5, 0.5},
        {255, 2, 2.5, 0.5},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.unit);
        const classlib::ScopedValue units(dateTimeUnitWord,
                                          DateTimeUnitWord::FromWord(row.unit * 0x01010101));
        const auto expectBothWays = [](auto convert, const ValueRecord& value, double number) {
            EXPECT_EQ(CalendarValueToReal(value), number);
            EXPECT_EQ(test::Describe(convert(Real(number))), test::Describe(value));
            if (number > INT32_MAX || number != std::trunc(number)) return;
            EXPECT_EQ(test::Describe(convert(Integer(static_cast<std::int32_t>(number)))),
                      test::Describe(value));
        };
        expectBothWays(AsDate, Date(L"1900/1/1"), row.date);
        expectBothWays(AsDateTime, DateTime(L"1900/1/1 12:00:00"), row.dateTime);
        expectBothWays(AsTime, Time(L"12:00:00"), row.halfDay);
        expectBothWays(AsInterval, Interval(L"-12時間"), -row.halfDay);
    }
}

TEST(CalendarConversions, CutAnIntegerToWholeDaysButRoundAReal) {
    const classlib::ScopedValue units(dateTimeUnitWord,
                                      DateTimeUnitWord{.date = CalendarUnit::RelativeHours});
    EXPECT_EQ(test::TextOf(AsDate(Integer(47))), L"1899/12/31");
    EXPECT_EQ(test::TextOf(AsDate(Real(47))), L"1900/01/01");
}

TEST(CalendarOperators, AddAndSubtract) {
    struct {
        ValueHolder left;
        char operation;
        ValueHolder right;
        const wchar_t* expected;
    } rows[] = {
        {Date(L"2024/2/28"), '+', Integer(1), L"date 2024/02/29"},
        {Integer(1), '+', Date(L"2023/2/28"), L"date 2023/03/01"},
        {Date(L"2024/3/1"), '+', Real(1.5), L"datetime 2024/03/02;12:00:00"},
        {Date(L"2024/3/1"), '-', String(L"0.01"), L"datetime 2024/02/29;23:59:59.99"},
        {Date(L"2024/3/1"), '+', Time(L"0:00:00"), L"date 2024/03/01"},
        {Time(L"10:30:00"), '+', Date(L"2024/3/1"), L"datetime 2024/03/01;10:30:00"},
        {Date(L"9999/12/31"), '+', Integer(1), L"error 208"},
        {Date(L"1/1/1"), '-', Integer(1), L"error 208"},
        {Date(L"3/5"), '+', Integer(1), L"error 200"},
        {Date(L"2024/3/1"), '+', DateTime(L"2024/3/1"), L"error 94"},

        {Time(L"10時"), '+', Time(L"1:30:00"), L"time 11:30:00"},
        {String(L"-30分"), '+', Time(L"10時"), L"time 09:30:00"},
        {Time(L"23:00:00"), '+', Interval(L"2時間"), L"error 209"},
        {Time(L"1:00:00"), '-', Interval(L"2時間"), L"error 209"},
        {Time(L"12:00:00"), '+', Interval(L"1日"), L"error 200"},

        {DateTime(L"2024/12/31 23:59:59.99"), '+', Interval(L"0.01"), L"datetime 2025/01/01;00:00:00"},
        {DateTime(L"1752/9/14 1:00:00"), '-', Interval(L"1日2時間"), L"datetime 1752/09/01;23:00:00"},
        {DateTime(L"3/5 1:00:00"), '+', Time(L"1:00:00"), L"datetime /03/05;02:00:00"},
        {DateTime(L"3/5 23:00:00"), '+', Time(L"1:00:00"), L"error 209"},

        {Date(L"2024/3/1"), '-', Date(L"2024/2/1"), L"interval 696:00:00"},
        {Date(L"3/5"), '-', Date(L"3/5"), L"interval 0:00:00"},
        {Time(L"10:00:00"), '-', Time(L"12:30:00"), L"interval -2:30:00"},
        {DateTime(L"2024/3/2 1:00:00"), '-', DateTime(L"2024/3/1 23:00:00"), L"interval 2:00:00"},
        {DateTime(L"2024/3/1 23:00:00.01"), '-', Date(L"2024/3/3"), L"interval -24:59:59.99"},
        {Date(L"2024/3/1"), '-', Time(L"1:00:00"), L"error 200"},

        {Interval(L"1日"), '+', Interval(L"-0.01"), L"interval 23:59:59.99"},
        {Interval(L"-23時"), '-', Time(L"23:30:00"), L"interval -46:30:00"},
        {String(L"1:00"), '-', Interval(L"1:00.01"), L"interval -0:00:00.01"},
        {Interval(L"999999999日23時"), '+', Interval(L"1時"), L"error 211"},
        {Interval(L"1"), '-', Date(L"2024/3/1"), L"error 94"},
        {Interval(L"1"), '+', String(L"soon"), L"error 207"},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        const std::wstring before = test::Describe(row.left);
        const std::wstring outcome = OutcomeOf([&]() -> const ValueRecord& {
            (row.operation == '+' ? AddCalendarValues : SubtractCalendarValues)(row.left, row.right);
            return row.left;
        });
        EXPECT_EQ(outcome, row.expected);
        EXPECT_EQ(test::Describe(row.left), outcome.starts_with(L"error") ? before : outcome);
    }
}

TEST(CalendarOperators, CompareIntervalsByLength) {
    const auto compare = [](ValueHolder left, ValueHolder right) { return CompareOperands(left, right); };
    EXPECT_EQ(compare(Interval(L"-1時"), Interval(L"1時")), -1);
    EXPECT_EQ(compare(Interval(L"-1日"), Interval(L"-1日1時")), 1);
    EXPECT_EQ(compare(String(L"90分"), Interval(L"1:30:00")), 0);

    const classlib::ScopedValue strict(EngineOptionWord(), kDefaultOptions | kOptionStrictCompare);
    EXPECT_EQ(compare(Interval(L"1"), Interval(L"1")), 0);
    EXPECT_ENGINE_ERROR(TypeMismatch, compare(Interval(L"1"), String(L"1")));
}

TEST(CalendarOperators, CoerceAnOperandByWhatItIs) {
    struct {
        ValueHolder operand;
        const wchar_t* expected;
    } rows[] = {
        {String(L"2024/3/5"), L"date 2024/03/05"},
        {String(L"1:02:03"), L"time 01:02:03"},
        {String(L"2024/3/5 1:02:03"), L"datetime 2024/03/05;01:02:03"},
        {Time(L"1:02:03"), L"time 01:02:03"},
        {Real(0.25), L"interval 6:00:00"},
        {String(L"1:2x"), L"error 205"},
    };
    for (auto& row : rows) {
        const auto coerce = [&]() -> const ValueRecord& {
            CoerceDateOperand(row.operand);
            return row.operand;
        };
        EXPECT_EQ(OutcomeOf(coerce), row.expected);
    }
    EXPECT_EQ(test::Describe(std::rbegin(rows)->operand), L"datetime //");
}

}  // namespace
}  // namespace engine
