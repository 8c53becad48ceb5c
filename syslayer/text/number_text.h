// Numbers as text. Reals are written in the general format of gcvt (no trailing zeros, an exponent of
// three digits) and then tidied. The digits are produced here rather than by the system's run-time
// library, whose versions differ in rounding and in the exponent's width.
#pragma once

#include <cstddef>

namespace syslayer {

/// Room for any text of FormatReal or NormalizeRealText, terminator included.
inline constexpr std::size_t kRealTextCapacity = 32;

/// Writes `value` with at most `digits` (1 to 17) significant digits, rounded half away from zero:
/// "12345", "0.0015", "1e-005", "1.5e+020", "1.#INF". Returns `target`.
wchar_t* FormatReal(double value, int digits, wchar_t* target);

/// Tidies text in gcvt's format: drops a point that ends the mantissa, and writes the exponents -2, -3,
/// -4 and +14 out in full. Returns `target`.
char* NormalizeRealText(const char* source, char* target);

/// Writes `value` right-aligned into a field of `width` spaces, without a terminator; leading digits and
/// a sign that do not fit are dropped. Returns the first unit of the number.
wchar_t* FormatIntField(std::size_t width, wchar_t* field, int value);

}  // namespace syslayer
