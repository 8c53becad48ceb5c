// The one reader of decimal numbers in text, for source literals and for strings used as numbers. It
// reads [sign] digits [. digits] [E [sign] digits] in any width and case, keeps up to 38 significant
// digits, and stops at the first character that cannot continue the number. Blanks are not skipped.
#pragma once

#include <cstdint>

#include "engine/values/errors/engine_error.h"
#include "engine/values/numbers/decimal.h"

namespace engine {

enum class NumberKind : std::int32_t { Integer = 1, Real = 2, Decimal = 4, NotANumber = 5, Error = 6 };

/// What a scan found. Of the last four fields only the one that `kind` names counts.
struct NumberScanState {
    NumberKind kind = NumberKind::NotANumber;
    std::uint32_t used = 0;  ///< Characters consumed.
    bool negative = false;   ///< The text began with "-".
    std::int32_t integer = 0;
    double real = 0;
    DecimalValue decimal{};
    EngineError error = EngineError::None;  ///< Of a faulty number; the scanner does not raise it.
};

/// Scans NUL-terminated text. A number is a Decimal in decimal mode; otherwise an Integer when it is
/// whole and its magnitude fits, else a Real. `integer` and `real` are magnitudes: the caller applies
/// `negative`. A decimal carries its sign.
NumberScanState ScanNumberText(const wchar_t* text, bool decimalMode = false);

/// Scans, applies the sign, and converts a number to the wanted kind: Integer, Real or Decimal. Raises
/// overflow when an Integer is wanted and the rounded number does not fit.
NumberScanState ScanNumberValue(const wchar_t* text, NumberKind wanted);

}  // namespace engine
