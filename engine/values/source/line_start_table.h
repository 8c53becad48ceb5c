// The character offsets at which the lines of a source text start. Entry 0 is 0 and entry k lies just behind
// the k-th line feed; a carriage return is an ordinary character. The parser builds the table, the compiled
// unit keeps it and a module image stores it, so that a node's source offset can become a line and a column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

using LineStartTable = std::vector<std::uint32_t>;

/// Both count from 1; both are 0 when the place is unknown.
struct LineColumn {
    std::int32_t line = 0;
    std::int32_t column = 0;

    bool operator==(const LineColumn&) const = default;
};

/// The table of a NUL-terminated text.
LineStartTable BuildLineStartTable(const wchar_t* text);

/// The place of a character offset; unknown when the table is empty.
LineColumn OffsetToLineColumn(const LineStartTable& table, std::uint32_t offset);

/// Writes the stored form, a 32-bit count and then the entries, and returns its size. A null destination
/// only measures.
std::uint32_t WriteLineStartTable(std::uint8_t* destination, const LineStartTable& table);

/// Reads the stored form. Nothing when the bytes are not exactly one table that ascends from 0.
std::optional<LineStartTable> CopyLineTable(std::span<const std::uint8_t> stored);

}  // namespace engine
