// The setters behind the OPTION statements. They change the engine's process-wide option words, which the
// compile driver then keeps with the unit. Each returns 0, or -1 with nothing changed while the options are
// locked.
#pragma once

#include <cstdint>

#include "engine/compiler/scanner/token_value.h"

namespace engine::compiler {

/// The bits of SetOptionSpreadsheet.
enum SpreadsheetFlags : std::uint32_t {
    kSpreadsheetCells = 1,
    kSpreadsheetR1C1 = 2,
    kSpreadsheetNoFolding = 4,
};

int SetOptionBase(bool baseOne);
int SetOptionCompare(bool text);
int SetOptionCompareStrict(bool strict);
int SetOptionBinary(bool ansi);
int SetOptionExplicit(bool required);
int SetOptionMatch(bool precompile);
int SetOptionSpreadsheet(std::uint32_t flags);

inline constexpr std::int32_t kDateOptionCount = 2;
inline constexpr std::int32_t kTimeOptionCount = 5;

/// Chooses the unit in which DATE (1 or 2), TIME or INTERVAL (1 to 5) values count as numbers.
int SetOptionByKeyword(TypeKeyword keyword, std::int32_t value);

}  // namespace engine::compiler
