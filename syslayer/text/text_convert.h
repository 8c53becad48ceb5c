// Conversion of whole texts between cases, widths and kana types, in that order.
#pragma once

#include <cstddef>

namespace syslayer {

/// The two flags of each pair exclude each other.
enum ConvertFlagBits : unsigned {
    kToUpperCase = 0x1,
    kToLowerCase = 0x2,
    kToFullWidth = 0x4,
    kToHalfWidth = 0x8,
    kToKatakana = 0x10,
    kToHiragana = 0x20,
};

/// Returns the result's length, or 0 for contradictory flags and when a step's result would exceed
/// `capacity` units. The rest of the capacity is filled with 0 units, so a result that fills it exactly
/// has no terminator. Flags of 0 copy the text.
std::size_t ConvertTextByFlags(wchar_t* target, const wchar_t* source, std::size_t capacity, unsigned flags);

}  // namespace syslayer
