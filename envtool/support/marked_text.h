// The word processor stores UTF-16 text in binary registry values: a marker unit, then the text without
// a terminator.
#pragma once

#include <string>
#include <string_view>

namespace envtool {

inline constexpr wchar_t kWideTextMarker = 4;

class MarkedText {
public:
    explicit MarkedText(std::wstring_view text) : units_(kWideTextMarker + std::wstring{text}) {}

    const void* Bytes() const { return units_.data(); }
    std::size_t ByteCount() const { return units_.size() * sizeof(wchar_t); }

private:
    std::wstring units_;
};

}  // namespace envtool
