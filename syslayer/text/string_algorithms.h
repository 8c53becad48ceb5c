// The algorithms that the narrow and the wide string family share, written once over the element type.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>

namespace syslayer::detail {

inline constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

template <class Char>
constexpr Char LowerAscii(Char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c + ('a' - 'A')) : c;
}

template <class Char>
constexpr Char UpperAscii(Char c) {
    return c >= 'a' && c <= 'z' ? static_cast<Char>(c - ('a' - 'A')) : c;
}

template <class Char>
constexpr std::size_t BoundedLength(const Char* text, std::size_t limit) {
    std::size_t length = 0;
    while (length < limit && text[length] != 0) ++length;
    return length;
}

/// Difference of the first elements whose `rank` differs, within `limit` elements and the terminator.
template <class Char, class Rank>
constexpr int Difference(const Char* a, const Char* b, std::size_t limit, Rank rank) {
    for (; limit > 0; --limit, ++a, ++b) {
        const int difference = rank(*a) - rank(*b);
        if (difference != 0 || *a == 0) return difference;
    }
    return 0;
}

inline constexpr auto kUnsignedRank = []<class Char>(Char c) -> int {
    return static_cast<std::make_unsigned_t<Char>>(c);
};
inline constexpr auto kCaseBlindRank = []<class Char>(Char c) { return kUnsignedRank(LowerAscii(c)); };

/// Copies at most `limit` elements and always terminates.
template <class Char>
Char* CopyBounded(Char* target, const Char* source, std::size_t limit) {
    const std::size_t length = BoundedLength(source, limit);
    std::char_traits<Char>::move(target, source, length);
    target[length] = 0;
    return target;
}

}  // namespace syslayer::detail
