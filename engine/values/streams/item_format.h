// The fixed parts of a value stream, shared by its writer and its reader. Calendar fields are stored most
// significant first, which is the reverse of their order in memory.
#pragma once

#include <cstdint>

namespace engine::item_format {

struct Header {
    char text[12];
    std::uint32_t version;
};

struct Date {
    std::uint16_t year;
    std::uint8_t month;
    std::uint8_t day;
};

struct Time {
    std::uint8_t hourPlusOne;
    std::uint8_t minutePlusOne;
    std::uint8_t secondPlusOne;
    std::uint8_t hundredths;
};

struct Interval {
    std::int32_t days;
    std::int8_t hours;
    std::int8_t minutes;
    std::int8_t seconds;
    std::int8_t hundredths;
};

static_assert(sizeof(Header) == 16 && sizeof(Date) == 4 && sizeof(Time) == 4 && sizeof(Interval) == 8);

enum class KeyTag : std::uint32_t { Number = 256, Text = 257 };

/// A code above this one is not a type at all.
inline constexpr std::uint32_t kLastTypeCode = 29;

/// How many containers may lie around an item. What the reader would refuse is not written either.
inline constexpr std::uint32_t kMaxNesting = 1000;

}  // namespace engine::item_format
