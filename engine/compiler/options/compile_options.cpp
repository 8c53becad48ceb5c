/*
 * Translates OPTION settings into changes of the process-wide option words. The settings held as
 * bits go through SetUnlessLocked, directly or by way of SetFlag, and so share one test of the
 * lock. SetOptionByKeyword writes the date and time units instead, and tests the lock itself.
 */
#include "engine/compiler/options/compile_options.h"

#include "engine/values/calendar/calendar_types.h"
#include "engine/values/state/option_word.h"
#include "engine/values/state/unit_word.h"

namespace engine::compiler {
namespace {

constexpr int kRefused = -1;

// The mask names the bits that a setting owns, so a bit that is in the mask but not in `bits` is
// switched off.
int SetUnlessLocked(std::uint32_t mask, std::uint32_t bits) {
    if (IsOptionSet(kOptionsLocked)) return kRefused;
    SetOptionBits(mask, bits);
    return 0;
}

int SetFlag(std::uint32_t option, bool on) {
    return SetUnlessLocked(option, on ? option : 0);
}

}  // namespace

int SetOptionBase(bool baseOne) {
    return SetFlag(kOptionBaseOne, baseOne);
}

int SetOptionCompare(bool text) {
    return SetUnlessLocked(kOptionCompareMask, text ? kOptionCompareText : kOptionCompareBinary);
}

int SetOptionCompareStrict(bool strict) {
    return SetFlag(kOptionStrictCompare, strict);
}

int SetOptionBinary(bool ansi) {
    return SetFlag(kOptionAnsiBinary, ansi);
}

int SetOptionExplicit(bool required) {
    return SetFlag(kOptionExplicit, required);
}

int SetOptionMatch(bool precompile) {
    return SetFlag(kOptionMatch, precompile);
}

int SetOptionSpreadsheet(std::uint32_t flags) {
    // Flags of 5 turn on cell references and no folding, and turn R1C1 off, because the mask names
    // all three.
    const std::uint32_t bits = (flags & kSpreadsheetCells ? kOptionCellReferences : 0) |
                               (flags & kSpreadsheetR1C1 ? kOptionR1C1 : 0) |
                               (flags & kSpreadsheetNoFolding ? kOptionNoFolding : 0);
    return SetUnlessLocked(kOptionCellReferences | kOptionR1C1 | kOptionNoFolding, bits);
}

int SetOptionByKeyword(TypeKeyword keyword, std::int32_t value) {
    if (IsOptionSet(kOptionsLocked)) return kRefused;

    DateTimeUnitWord& units = dateTimeUnitWord;
    // DATE sets two units together. The others store value - 1, so INTERVAL 3 becomes the unit
    // numbered 2; the range is the caller's to keep.
    if (keyword == TypeKeyword::Date) {
        units.date = units.dateTime = value == 1 ? CalendarUnit::Days : CalendarUnit::RelativeDays;
    } else {
        (keyword == TypeKeyword::Time ? units.time : units.interval) = static_cast<CalendarUnit>(value - 1);
    }
    return 0;
}

}  // namespace engine::compiler
