// qvmisc32.dll holds the text operations that the maker's programs share. They bind to it by ordinal
// (qvmisc32.def). No function throws or keeps any state.
#pragma once

#include <cstdint>

namespace qvmisc {

/// In place of a length: the text ends at its NUL.
inline constexpr int kTerminated = -1;

extern "C" {

/// Converts text in the system's code page and terminates it. Answers the units written, the NUL included;
/// a text that does not fit gives 0 and an empty destination. `flags` are those of MultiByteToWideChar.
int AnsiToUnicode(const char* source, int length, wchar_t* destination, int capacity,
                  std::uint32_t flags) noexcept;

std::uint32_t TextLength(const wchar_t* text) noexcept;

// The comparisons answer a negative number, 0 or a positive one.

/// Option 0 compares exactly. Bit 0 ignores case, bit 1 width and bit 2 the kind of kana.
int CompareTexts(const wchar_t* first, const wchar_t* second, std::uint32_t options) noexcept;
/// Exactly `count` units, whatever they are.
int CompareUnits(const wchar_t* first, const wchar_t* second, std::uint32_t count) noexcept;
/// At most `count` units: a NUL ends the comparison.
int CompareTextPrefixes(const wchar_t* first, const wchar_t* second, std::uint32_t count) noexcept;

/// Creates the folder, and those above it, so that files can be made in it. True when it exists afterwards.
bool PrepareFolder(const wchar_t* path) noexcept;

}  // extern "C"

}  // namespace qvmisc
