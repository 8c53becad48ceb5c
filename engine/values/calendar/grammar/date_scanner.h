// The machine behind the calendar parsers: one scanner, driven by a table of states for each kind of text.
//
// A number does not say what it is; the token after it does ("3月", "3:"), and sometimes only the end of the
// text. So numbers wait on a small stack. Each transition lists the fields that its token fills from the
// stack, top first, and each state lists the fields that the waiting numbers are if nothing more follows.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "engine/values/calendar/calendar_types.h"

namespace engine::date_grammar {

enum class ParseMode { Date, Time, DateTime, Interval };

/// The last four belong to intervals, where "90分" is allowed and carries over.
enum class Field : std::uint8_t {
    Year,
    Month,
    Day,
    Hour,
    Minute,
    Second,
    Hundredths,
    IntervalDays,
    IntervalHours,
    IntervalMinutes,
    IntervalSeconds,
};
inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::IntervalSeconds) + 1;
using Fields = std::initializer_list<Field>;

enum class TokenResult {
    NoMatch,      ///< Not this token; the position has not moved.
    Accepted,     ///< The next state is one of this table.
    TimeFollows,  ///< Accepted; the next state is one of the time table.
    Malformed,
    OutOfRange,
};

enum class ScanResult { Parsed, Malformed, OutOfRange };

struct DateParseContext;
using Token = TokenResult (*)(DateParseContext&);

inline constexpr int kDone = -1;

struct Transition {
    Token token;
    int next;
    Fields fills = {};
};

struct State {
    int id;
    Fields pending;
    std::initializer_list<Transition> transitions;  ///< In the order tried.
};

/// A scan starts in the first state.
using StateTable = std::span<const State>;

/// Holds for every table: a state is found by its id.
constexpr bool IsIndexedById(StateTable table) {
    int index = 0;
    for (const State& state : table) {
        if (state.id != index++) return false;
    }
    return true;
}

/// On the stack in place of a number that was left out, as the year in "/3/5".
inline constexpr std::int32_t kAbsent = -1;

struct DateParseContext {
    explicit DateParseContext(ParseMode startMode) : mode(startMode) {}

    bool AtEnd() const { return *position == 0; }
    bool AtDigit() const { return *position >= L'0' && *position <= L'9'; }
    bool AtOneOf(std::wstring_view units) const { return units.find(*position) != units.npos; }
    bool AtBlank() const { return *position == L' ' || *position == L'\t'; }
    void SkipBlanks();
    /// Moves past the unit or word if it comes next.
    bool Take(wchar_t unit);
    bool Take(std::wstring_view word);

    /// A full stack is malformed text.
    TokenResult Push(std::int32_t number);
    /// An empty stack gives kAbsent.
    std::int32_t Pop() { return depth != 0 ? stack[--depth] : kAbsent; }

    std::optional<std::int32_t>& operator[](Field field) { return fields[static_cast<std::size_t>(field)]; }
    /// Sets a field, unless the number lies outside its range.
    TokenResult Set(Field field, std::int32_t number);
    /// Pops one number into each field.
    TokenResult Fill(Fields targets);
    /// Gives the waiting numbers the meaning they have in the current state.
    TokenResult FillPending() { return Fill(state->pending); }

    ParseMode mode;
    const wchar_t* position = nullptr;
    const State* state = nullptr;
    std::array<std::int32_t, 4> stack = {};
    std::size_t depth = 0;
    std::array<std::optional<std::int32_t>, kFieldCount> fields;
    bool negative = false;
};

/// Runs a table over folded text, with a fresh context. Blanks between tokens are skipped.
ScanResult ScanDateText(const wchar_t* text, DateParseContext& context, StateTable table);

inline constexpr std::int32_t kNoDigits = -1;
inline constexpr std::int32_t kTooManyDigits = -2;

/// Reads a number and moves behind it. Answers kNoDigits, or kTooManyDigits when it is too long or does not
/// fit 31 bits, without moving.
std::int32_t ReadDigits(const wchar_t*& position, int maxDigits);

/// By the Gregorian rule for every year. An absent year (0) allows February 29, an absent month any day.
int DaysInMonth(int year, int month);

/// Fills the pending fields, then checks the day against the length of its month.
TokenResult FinishDate(DateParseContext& context);

/// Reads "." and one or two digits into the hundredths.
TokenResult Fraction(DateParseContext& context);

/// Accepts any one of the units.
template <wchar_t... kUnits>
TokenResult Mark(DateParseContext& context) {
    return (context.Take(kUnits) || ...) ? TokenResult::Accepted : TokenResult::NoMatch;
}

/// Accepts a token that opens the text, or its time, where a number was left out.
template <Token kToken>
TokenResult AfterAbsent(DateParseContext& context) {
    const TokenResult result = kToken(context);
    return result == TokenResult::Accepted ? context.Push(kAbsent) : result;
}

/// Accepts the end of the text and finishes the parse.
template <Token kFinish>
TokenResult EndOfText(DateParseContext& context) {
    return context.AtEnd() ? kFinish(context) : TokenResult::NoMatch;
}

/// Pushes a number.
template <int kMaxDigits, std::int32_t kLeast = 0>
TokenResult Number(DateParseContext& context) {
    const std::int32_t number = ReadDigits(context.position, kMaxDigits);
    if (number == kNoDigits) return TokenResult::NoMatch;
    return number < kLeast ? TokenResult::OutOfRange : context.Push(number);
}

// The tokens that more than one table knows.
inline constexpr Token kTwoDigits = Number<2>;
inline constexpr Token kColon = Mark<L':'>;
inline constexpr Token kDayMark = Mark<L'日'>;
inline constexpr Token kMinuteMark = Mark<L'分'>;
inline constexpr Token kSecondMark = Mark<L'秒'>;
inline constexpr Token kDegree = Mark<L'*', L'°', L'゜'>;
inline constexpr Token kPrime = Mark<L'\'', L'′'>;
inline constexpr Token kDoublePrime = Mark<L'"', L'″'>;

/// Dates; in DateTime mode it goes on in the time table.
extern const StateTable kDateTable;
extern const StateTable kTimeTable;
/// Numeric dates and times, raising the mode from Date to what it finds.
extern const StateTable kDateOrTimeTable;
extern const StateTable kIntervalTable;

/// The states in which the date table enters the time table.
inline constexpr int kTimeStart = 0;
inline constexpr int kTimeAfterNumber = 1;

}  // namespace engine::date_grammar
