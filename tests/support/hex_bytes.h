// Expected bytes, written out by hand.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace test {

using Bytes = std::vector<std::uint8_t>;

/// Pairs of hexadecimal digits in the order of the bytes; spaces between pairs only group them.
inline Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::istringstream digits(text);
    for (char high, low; digits >> high >> low;)
        bytes.push_back(std::stoi(std::string{high, low}, nullptr, 16));
    return bytes;
}

}  // namespace test
