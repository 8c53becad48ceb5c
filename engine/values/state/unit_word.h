// The calendar units are a process-wide word like the options (option_word.h), and are saved and put back
// with them.
#pragma once

#include <bit>
#include <cstdint>

namespace engine {

/// What the number 1 stands for when it meets a calendar value. Dates and datetimes count the first five
/// from day 0 and the others from 1899-12-30; times and intervals read all the others as days. Any byte
/// not named here means RelativeDays.
enum class CalendarUnit : std::uint8_t {
    Hundredths = 0,
    Seconds = 1,
    Minutes = 2,
    Hours = 3,
    Days = 4,
    RelativeHundredths = 8,
    RelativeSeconds = 9,
    RelativeMinutes = 10,
    RelativeHours = 11,
    RelativeDays = 12,
};

/// The unit of each calendar type. It belongs to a module: OPTION statements set it, images store it.
struct DateTimeUnitWord {
    CalendarUnit date = CalendarUnit::RelativeDays;
    CalendarUnit time = CalendarUnit::Days;
    CalendarUnit dateTime = CalendarUnit::RelativeDays;
    CalendarUnit interval = CalendarUnit::Days;

    static constexpr DateTimeUnitWord FromWord(std::uint32_t word) {
        return std::bit_cast<DateTimeUnitWord>(word);
    }
    constexpr std::uint32_t Word() const { return std::bit_cast<std::uint32_t>(*this); }
    constexpr bool operator==(const DateTimeUnitWord&) const = default;
};

static_assert(DateTimeUnitWord{}.Word() == 0x040C040C);

/// The units of the module that is being compiled or run.
inline constinit DateTimeUnitWord dateTimeUnitWord;

}  // namespace engine
