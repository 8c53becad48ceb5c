// The engine's options are one process-wide word. OPTION statements set it while a unit is compiled, the unit
// keeps the result, and loads it again whenever its code runs. Whoever changes it puts it back with a guard.
#pragma once

#include <cstdint>

namespace engine {

/// The fold modes of text comparison and LIKE: one of the two values below.
inline constexpr std::uint32_t kOptionCompareMask = 0xFF;
inline constexpr std::uint32_t kOptionCompareBinary = 0;
inline constexpr std::uint32_t kOptionCompareText = 3;

inline constexpr std::uint32_t kOptionBaseOne = 1u << 8;  ///< Arrays start at 1 rather than 0.
inline constexpr std::uint32_t kOptionAnsiBinary = 1u
                                                   << 9;  ///< Strings become code page 932 bytes, not UTF-16.
inline constexpr std::uint32_t kOptionExplicit = 1u << 10;
inline constexpr std::uint32_t kOptionMatch = 1u << 11;
inline constexpr std::uint32_t kOptionCellReferences = 1u << 12;
inline constexpr std::uint32_t kOptionR1C1 = 1u << 13;
inline constexpr std::uint32_t kOptionStrictCompare =
    1u << 14;  ///< Values of different families do not compare.
inline constexpr std::uint32_t kOptionNoFolding = 1u << 15;
inline constexpr std::uint32_t kOptionsLocked = 1u << 29;  ///< OPTION statements are refused.

inline constexpr std::uint32_t kDefaultOptions = kOptionBaseOne | kOptionAnsiBinary;

/// The options in force.
inline std::uint32_t& EngineOptionWord() noexcept {
    static constinit std::uint32_t word = kDefaultOptions;
    return word;
}

inline bool IsOptionSet(std::uint32_t option) noexcept {
    return (EngineOptionWord() & option) != 0;
}

/// Replaces the bits of the mask. Returns the word as it was.
inline std::uint32_t SetOptionBits(std::uint32_t mask, std::uint32_t bits) noexcept {
    const std::uint32_t old = EngineOptionWord();
    EngineOptionWord() = (old & ~mask) | bits;
    return old;
}

/// The default lower bound of arrays: 0 or 1.
inline int GetOptionBase() noexcept {
    return IsOptionSet(kOptionBaseOne) ? 1 : 0;
}

inline std::uint32_t GetComparisonMode() noexcept {
    return EngineOptionWord() & kOptionCompareMask;
}

/// The options of spreadsheet formulas as bits 0 to 2: cell references, R1C1 notation, no folding.
inline std::uint32_t GetSpreadsheetOptions() noexcept {
    return IsOptionSet(kOptionCellReferences) | IsOptionSet(kOptionR1C1) << 1 |
           IsOptionSet(kOptionNoFolding) << 2;
}

}  // namespace engine
