// Integers as text in a radix from 2 to 36, with upper-case letters for the digits above 9.
//
// Each function writes a terminated text and answers `out`. A radix outside the range is taken as the
// nearest one inside it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// Holds any number in any radix: a sign, 64 binary digits and the terminator.
inline constexpr std::size_t kRadixTextCapacity = 66;

wchar_t* FormatInt64Radix(wchar_t* out, unsigned radix, std::int64_t number);
wchar_t* FormatUInt64Radix(wchar_t* out, unsigned radix, std::uint64_t number);
char* FormatInt64RadixA(char* out, unsigned radix, std::int64_t number);
char* FormatUInt64RadixA(char* out, unsigned radix, std::uint64_t number);

}  // namespace engine
