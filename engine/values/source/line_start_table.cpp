#include "engine/values/source/line_start_table.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace engine {
namespace {

constexpr std::uint32_t kWordSize = sizeof(std::uint32_t);

bool AscendsFromZero(const LineStartTable& table) {
    return table.front() == 0 && std::ranges::adjacent_find(table, std::greater_equal{}) == table.end();
}

}  // namespace

LineStartTable BuildLineStartTable(const wchar_t* text) {
    LineStartTable table{0};
    for (const wchar_t* unit = text; *unit != L'\0'; ++unit) {
        if (*unit == L'\n') table.push_back(static_cast<std::uint32_t>(unit - text) + 1);
    }
    return table;
}

LineColumn OffsetToLineColumn(const LineStartTable& table, std::uint32_t offset) {
    const auto nextLine = std::ranges::upper_bound(table, offset);
    if (nextLine == table.begin()) return {};
    return {static_cast<std::int32_t>(nextLine - table.begin()),
            static_cast<std::int32_t>(offset - nextLine[-1] + 1)};
}

std::uint32_t WriteLineStartTable(std::uint8_t* destination, const LineStartTable& table) {
    const auto count = static_cast<std::uint32_t>(table.size());
    if (destination) {
        std::memcpy(destination, &count, kWordSize);
        if (count != 0) std::memcpy(destination + kWordSize, table.data(), count * kWordSize);
    }
    return kWordSize + count * kWordSize;
}

std::optional<LineStartTable> CopyLineTable(std::span<const std::uint8_t> stored) {
    if (stored.size() < kWordSize || stored.size() % kWordSize != 0) return std::nullopt;
    std::uint32_t count;
    std::memcpy(&count, stored.data(), kWordSize);
    if (count != stored.size() / kWordSize - 1) return std::nullopt;

    LineStartTable table(count);
    if (count == 0) return table;
    std::memcpy(table.data(), stored.data() + kWordSize, count * kWordSize);
    if (!AscendsFromZero(table)) return std::nullopt;
    return table;
}

}  // namespace engine
