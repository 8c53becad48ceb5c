// Versions of products, given as text, and of files, given by their version resource.
#pragma once

#include <cstdint>
#include <optional>

namespace instcheck {

/// Packs "a.b.c" into 8, 8 and 16 bits. Missing fields, and a null text, count as 0.
std::uint32_t ParseVersionString(const wchar_t* text);
/// -1, 0 or 1.
int CompareVersionStrings(const wchar_t* left, const wchar_t* right);

/// The four 16-bit fields of a file's version, the major one on top. Nothing when the file has none.
std::optional<std::uint64_t> ReadFileVersion(const wchar_t* path);

constexpr unsigned MajorVersion(std::uint64_t fileVersion) {
    return fileVersion >> 48;
}

}  // namespace instcheck
