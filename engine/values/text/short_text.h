// A counted string on the machine stack, for text that is only on its way into another.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>

#include "engine/values/text/string_layout.h"

namespace engine {

/// The units of the longest integer and a terminator.
inline constexpr std::uint32_t kInt32TextCapacity = std::size("-2147483648");

/// Starts empty. `Capacity` counts the terminator.
template <std::uint32_t Capacity>
struct ShortText {
    ShortText() { units[0] = L'\0'; }

    /// False, with nothing done, when there is no room.
    template <class Char>
    bool TryAppend(std::basic_string_view<Char> text) {
        if (text.size() > Capacity - head.count) return false;
        *std::copy(text.begin(), text.end(), units + head.Length()) = L'\0';
        head.count += text.size();
        return true;
    }

    bool TryAppend(std::int32_t number) {
        char digits[kInt32TextCapacity];
        return TryAppend(std::string_view(digits, std::to_chars(digits, std::end(digits), number).ptr));
    }

    CountedString head{1};
    wchar_t units[Capacity];
};

}  // namespace engine
