// Counted strings on the engine's heap. In front of each block lies a hidden word with its capacity, which
// lets a text that is appended to again and again grow in linear time. So a block that a value or holder owns
// must come from the functions here, and goes back only through FreeCountedString.
//
// A count includes the terminator. Failure is the memory exception unless a function says that it gives null.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/values/text/string_layout.h"

namespace engine {

/// A block of `count` units, which the caller fills.
[[nodiscard]] CountedString* AllocCountedString(std::uint64_t count);
[[nodiscard]] CountedString* TryAllocCountedString(std::uint64_t count) noexcept;

/// Makes room for `count` units and leaves the block's own count and its units alone. The block moves only
/// when its capacity is used up, and then grows geometrically. After a failure the old block is intact.
[[nodiscard]] CountedString* ReallocCountedString(CountedString* block, std::uint64_t count);
[[nodiscard]] CountedString* TryReallocCountedString(CountedString* block, std::uint64_t count) noexcept;

/// Accepts null.
void FreeCountedString(const CountedString* block) noexcept;

/// The text and a terminator.
[[nodiscard]] CountedString* MakeCountedString(std::wstring_view text);
[[nodiscard]] CountedString* DuplicateCountedString(const CountedString* block);
/// Exactly `count` units from the buffer, which includes the terminator; null on failure.
[[nodiscard]] CountedString* CountedStringFromBuffer(const wchar_t* units, std::uint32_t count) noexcept;

/// Converts code page 932 text into a block that has one unit for each of its bytes, terminator included, and
/// lowers the count to the units produced.
void FillCountedStringFromAnsi(CountedString*& block, const char* text);
/// A new block with the code page 932 text.
[[nodiscard]] CountedString* CountedStringFromAnsi(const char* text);

struct CountedStringDeleter {
    void operator()(const CountedString* block) const noexcept { FreeCountedString(block); }
};

using UniqueCountedString = std::unique_ptr<CountedString, CountedStringDeleter>;

}  // namespace engine
