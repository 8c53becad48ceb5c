/*
 * Parses calendar text by walking a table of states, and holds the helpers that the tables' tokens
 * share. ScanDateText skips blanks, tries the transitions of the current state in order and moves
 * on until it reaches kDone. Tokens advance the position and push numbers, which Fill later pops
 * into range-checked fields. They work on one DateParseContext, whose state pointer must be set
 * before a token runs, because FillPending reads it. A token that answers TimeFollows swaps in the
 * time table, while the stack and the fields carry over.
 */
#include "engine/values/calendar/grammar/date_scanner.h"

#include <cwchar>

namespace engine::date_grammar {
namespace {

using enum TokenResult;

struct Range {
    std::int32_t least;
    std::int32_t greatest;
};

constexpr Range RangeOf(Field field) {
    switch (field) {
        case Field::Year: return {1, kMaxYear};
        case Field::Month: return {0, kMonthsPerYear};
        case Field::Day: return {0, kMaxDayOfMonth};
        case Field::Hour: return {0, kHoursPerDay - 1};
        case Field::Minute: return {0, kMinutesPerHour - 1};
        case Field::Second: return {0, kSecondsPerMinute - 1};
        case Field::Hundredths: return {0, kHundredthsPerSecond - 1};
        default: return {0, INT32_MAX};
    }
}

struct Step {
    TokenResult result;
    int next;
};

/// Takes the first transition of the current state whose token comes next.
Step TakeTransition(DateParseContext& context) {
    for (const Transition& transition : context.state->transitions) {
        TokenResult result = transition.token(context);
        // TimeFollows skips the fills, so a number still waiting stays on the stack for the time
        // table.
        if (result == Accepted) result = context.Fill(transition.fills);
        if (result != NoMatch) return {result, transition.next};
    }
    return {Malformed, kDone};
}

}  // namespace

void DateParseContext::SkipBlanks() {
    while (AtBlank()) ++position;
}

bool DateParseContext::Take(wchar_t unit) {
    if (*position != unit) return false;
    ++position;
    return true;
}

bool DateParseContext::Take(std::wstring_view word) {
    // The comparison stops at the terminator, so a text shorter than the word simply fails to
    // match.
    if (std::wcsncmp(position, word.data(), word.size()) != 0) return false;
    position += word.size();
    return true;
}

TokenResult DateParseContext::Push(std::int32_t number) {
    if (depth == stack.size()) return Malformed;
    stack[depth++] = number;
    return Accepted;
}

TokenResult DateParseContext::Set(Field field, std::int32_t number) {
    const Range range = RangeOf(field);
    if (number < range.least || number > range.greatest) return OutOfRange;
    (*this)[field] = number;
    return Accepted;
}

TokenResult DateParseContext::Fill(Fields targets) {
    for (const Field field : targets) {
        const std::int32_t number = Pop();
        // kAbsent leaves the field as it was. An empty stack gives it too, so a state may list a
        // field for which no number waits.
        if (number != kAbsent && Set(field, number) != Accepted) return OutOfRange;
    }
    return Accepted;
}

ScanResult ScanDateText(const wchar_t* text, DateParseContext& context, StateTable table) {
    context.position = text;
    for (int state = 0; state != kDone;) {
        context.state = &table[state];
        context.SkipBlanks();
        const Step step = TakeTransition(context);
        if (step.result == Malformed) return ScanResult::Malformed;
        if (step.result == OutOfRange) return ScanResult::OutOfRange;
        // The table changes before the next lookup, because step.next is then an id of the time
        // table.
        if (step.result == TimeFollows) table = kTimeTable;
        state = step.next;
    }
    return ScanResult::Parsed;
}

std::int32_t ReadDigits(const wchar_t*& position, int maxDigits) {
    std::int64_t number = 0;
    const wchar_t* end = position;
    for (; *end >= L'0' && *end <= L'9'; ++end) {
        number = number * 10 + (*end - L'0');
        // Here `end` is still on the digit just added, so a limit of 2 trips on the third digit.
        // Checking after each digit also keeps the 64-bit sum from overflowing.
        if (end - position == maxDigits || number > INT32_MAX) return kTooManyDigits;
    }
    if (end == position) return kNoDigits;
    position = end;
    return static_cast<std::int32_t>(number);
}

int DaysInMonth(int year, int month) {
    // Slot 0 serves an absent month, so the index must lie between 0 and 12.
    static constexpr std::uint8_t kCommonLengths[] = {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leapYear = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return kCommonLengths[month] + (month == kFebruary && leapYear ? 1 : 0);
}

TokenResult FinishDate(DateParseContext& context) {
    if (context.FillPending() != Accepted) return OutOfRange;
    const int length = DaysInMonth(context[Field::Year].value_or(0), context[Field::Month].value_or(0));
    return context[Field::Day].value_or(0) <= length ? Accepted : OutOfRange;
}

TokenResult Fraction(DateParseContext& context) {
    if (!context.Take(L'.')) return NoMatch;
    const wchar_t* const digits = context.position;
    const std::int32_t number = ReadDigits(context.position, 2);
    if (number == kNoDigits) return Malformed;
    const bool tenths = context.position - digits == 1;
    // ".5" gives 50 and ".05" gives 5. A third digit makes the number kTooManyDigits, which is
    // negative, so Set answers OutOfRange.
    return context.Set(Field::Hundredths, tenths ? number * 10 : number);
}

}  // namespace engine::date_grammar
