// The fixed parts of a value stream, shared by its writer and its reader. Calendar fields are stored most
// significant first, which is the reverse of their order in memory.
#pragma once

#include <cstdint>

namespace engine::item_format {

struct Header {
    char text[12];
    uint32_t version;
};

struct Date {
    uint16_t year;
    uint8_t month;
    uint8_t day;
};

struct Time {
    uint8_t hourPlusOne;
    uint8_t minutePlusOne;
    uint8_t secondPlusOne;
    uint8_t hundredths;
};

struct Interval {
    int32_t days;
    int8_t hours;
    int8_t minutes;
    int8_t seconds;
    int8_t hundredths;
};

static_assert(sizeof(Header) == 16 && sizeof(Date) == 4 && sizeof(Time) == 4 && sizeof(Interval) == 8);

enum class KeyTag : uint32_t { Number = 256, Text = 257 };

/// A code above this one is not a type at all.
constexpr uint32_t kLastTypeCode = 29;

/// How many containers may lie around an item. What the reader would refuse is not written either.
constexpr uint32_t kMaxNesting = 1000;

}  // namespace engine::item_format
