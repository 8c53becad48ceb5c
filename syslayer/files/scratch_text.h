// The wide wrappers reach the system through the narrow ones: arguments are converted to code page 932 in
// scratch buffers, and results are converted back. A conversion that fails captures its error.
#pragma once

#include <array>
#include <string_view>
#include <tuple>

#include "syslayer/files/scratch_pool.h"

namespace syslayer {

/// A scratch buffer with the converted text, for the caller to release; null on failure.
char* WideToScratchAnsi(const wchar_t* text);
/// `buffer` holds two bytes for each unit of the text and its terminator.
BOOL WideToAnsiBuffer(const wchar_t* text, char* buffer);
BOOL AnsiToWideBuffer(const char* text, wchar_t* buffer, DWORD capacity);
/// The units written, or the units needed when they do not fit; both with the terminator.
DWORD AnsiToWideCount(const char* text, wchar_t* buffer, DWORD capacity);

/// Hands a text to a caller in the system's way: when it fits `capacity` it is copied and its length
/// returned; otherwise nothing is written and the size needed, terminator included, is returned.
template <typename Char>
DWORD DeliverText(std::type_identity_t<std::basic_string_view<Char>> text, Char* buffer, DWORD capacity) {
    if (text.size() >= capacity) return text.size() + 1;
    buffer[text.copy(buffer, text.size())] = 0;
    return text.size();
}
/// The same for narrow text in a scratch buffer, converted as needed; 0 when there is none.
DWORD DeliverText(const ScratchBuffer& text, char* buffer, DWORD capacity);
DWORD DeliverText(const ScratchBuffer& text, wchar_t* buffer, DWORD capacity);

/// True for a result of DeliverText that left a text in the buffer.
constexpr bool WasDelivered(DWORD length, DWORD capacity) {
    return length != 0 && length < capacity;
}

/// Calls `call` with the narrow forms of `texts`, of which null ones stay null. When one cannot be
/// converted, answers `failure` instead.
template <typename Result, typename Call, typename... Texts>
Result WithAnsi(Result failure, Call call, Texts... texts) {
    bool converted = true;
    const auto convert = [&converted](const wchar_t* text) {
        ScratchBuffer narrow{text ? WideToScratchAnsi(text) : nullptr};
        if (text && !narrow) converted = false;
        return narrow;
    };
    const std::array<ScratchBuffer, sizeof...(texts)> narrow{convert(texts)...};
    if (!converted) return failure;
    return std::apply([&call](const auto&... buffers) { return call(buffers.get()...); }, narrow);
}

}  // namespace syslayer
