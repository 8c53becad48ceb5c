// The system layer and the engine keep narrow text in code page 932, whatever the system's own code
// page is. In it a character is one byte, or a lead byte and a trail byte; a trail byte can look like
// a backslash or a letter, so narrow text is searched by character, from its start.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace syslayer {

/// As a source length: the text ends at its terminator, which is converted too.
inline constexpr int kTerminated = -1;

/// Returns the units written, or 0 on failure. With no room at all, returns the units needed.
int AnsiToWide(const char* source, int sourceBytes, wchar_t* target, int targetUnits);

/// Returns the bytes written, or 0 on failure. With no room at all, returns the bytes needed.
/// A character that the code page lacks becomes its default character.
int WideToAnsi(const wchar_t* source, int sourceUnits, char* target, int targetBytes);

/// The same conversions into a new string.
std::wstring ToWide(std::string_view text);
std::string ToAnsi(std::wstring_view text);

constexpr bool IsCp932LeadByte(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return (code >= 0x81 && code <= 0x9F) || (code >= 0xE0 && code <= 0xFC);
}

/// How many elements the character at `index` takes. A lead byte that ends the text stands alone.
constexpr std::size_t CharLength(std::string_view text, std::size_t index) {
    return IsCp932LeadByte(text[index]) && index + 1 < text.size() ? 2 : 1;
}
constexpr std::size_t CharLength(std::wstring_view, std::size_t) {
    return 1;
}

/// Index of the first single-byte character `wanted` at or after the character at `from`, or npos.
std::size_t FindChar(std::string_view text, char wanted, std::size_t from = 0);
inline std::size_t FindChar(std::wstring_view text, wchar_t wanted, std::size_t from = 0) {
    return text.find(wanted, from);
}

/// Index of the last single-byte character `wanted`, or npos.
std::size_t FindLastChar(std::string_view text, char wanted);
inline std::size_t FindLastChar(std::wstring_view text, wchar_t wanted) {
    return text.rfind(wanted);
}

/// True when the last character, not merely the last byte, is a backslash.
inline bool EndsWithBackslash(std::string_view text) {
    return text.ends_with('\\') && FindLastChar(text, '\\') == text.size() - 1;
}
inline bool EndsWithBackslash(std::wstring_view text) {
    return text.ends_with(L'\\');
}

/// Equality that ignores the case of ASCII letters and leaves double-byte characters alone.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace syslayer
