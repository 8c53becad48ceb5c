#include "engine/values/text/radix_text.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr unsigned kMinRadix = 2;

template <typename Char>
Char* FormatUnsigned(Char* out, unsigned radix, std::uint64_t number) {
    radix = std::clamp<unsigned>(radix, kMinRadix, kDigits.size());
    Char* end = out;
    // 64-bit division is a library call on this processor: leave it as soon as the number allows.
    for (; number > UINT32_MAX; number /= radix) *end++ = kDigits[static_cast<std::size_t>(number % radix)];
    auto rest = static_cast<std::uint32_t>(number);
    do {
        *end++ = kDigits[rest % radix];
        rest /= radix;
    } while (rest != 0);
    *end = 0;
    std::reverse(out, end);
    return out;
}

template <typename Char>
Char* FormatSigned(Char* out, unsigned radix, std::int64_t number) {
    const auto bits = static_cast<std::uint64_t>(number);
    if (number >= 0) return FormatUnsigned(out, radix, bits);
    *out = '-';
    FormatUnsigned(out + 1, radix, 0 - bits);
    return out;
}

}  // namespace

wchar_t* FormatInt64Radix(wchar_t* out, unsigned radix, std::int64_t number) {
    return FormatSigned(out, radix, number);
}

wchar_t* FormatUInt64Radix(wchar_t* out, unsigned radix, std::uint64_t number) {
    return FormatUnsigned(out, radix, number);
}

char* FormatInt64RadixA(char* out, unsigned radix, std::int64_t number) {
    return FormatSigned(out, radix, number);
}

char* FormatUInt64RadixA(char* out, unsigned radix, std::uint64_t number) {
    return FormatUnsigned(out, radix, number);
}

}  // namespace engine
