// Currency is fixed point with four decimal places: a signed 64-bit count of 1/10000 units, all of
// whose range is valid. Results are exact or rounded half away from zero. The output of a primitive
// may be one of its operands, and a primitive that fails leaves it untouched.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/values/numbers/numeric_status.h"

namespace engine {

/// The amount times kCurrencyScale.
using CurrencyValue = std::int64_t;

inline constexpr int kCurrencyPlaces = 4;
inline constexpr CurrencyValue kCurrencyScale = 10000;

/// Units that the longest text, "-922337203685477.5808", needs with its terminator.
inline constexpr std::size_t kCurrencyTextSize = 22;

NumericStatus CurrencyAdd(CurrencyValue& out, CurrencyValue a, CurrencyValue b);
NumericStatus CurrencySubtract(CurrencyValue& out, CurrencyValue a, CurrencyValue b);
NumericStatus CurrencyMultiply(CurrencyValue& out, CurrencyValue a, CurrencyValue b);
NumericStatus CurrencyDivide(CurrencyValue& out, CurrencyValue a, CurrencyValue b);

/// The quotient truncated toward zero, as a whole amount.
NumericStatus CurrencyIntDivide(CurrencyValue& out, CurrencyValue a, CurrencyValue b);

/// The remainder of CurrencyIntDivide; it has the sign of `a`.
NumericStatus CurrencyModulo(CurrencyValue& out, CurrencyValue a, CurrencyValue b);

/// Computed as decimals and rounded back.
NumericStatus CurrencyLn(CurrencyValue& out, CurrencyValue a);
NumericStatus CurrencyPower(CurrencyValue& out, CurrencyValue a, CurrencyValue b);

constexpr CurrencyValue Int32ToCurrency(std::int32_t value) {
    return value * kCurrencyScale;
}

/// Overflow for a real outside the range, an infinity or NaN.
NumericStatus Real8ToCurrency(CurrencyValue& out, double value);

/// Raises overflow above the 32-bit range and underflow below it.
std::int32_t CurrencyToInt32(CurrencyValue amount);

constexpr double CurrencyToReal8(CurrencyValue amount) {
    return static_cast<double>(amount) * 0.0001;
}

/// Writes the shortest exact text and its terminator into kCurrencyTextSize units; answers the length.
int CurrencyToText(wchar_t* out, CurrencyValue amount);

/// Reads a whole text of an optional sign, digits and points; anything else is bad notation.
NumericStatus ParseCurrencyText(CurrencyValue& out, const wchar_t* text);

}  // namespace engine
