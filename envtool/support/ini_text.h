// Reading INI files, whose contents are outside input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "classlib/win32.h"

namespace envtool {

inline constexpr DWORD kLongIniText = 1024;
inline constexpr DWORD kIniFileName = 256;

/// A key's text, cut to fit a buffer of `bufferSize`; empty when it is missing.
std::string ReadIniText(const std::string& file, const char* section, const char* key, DWORD bufferSize);

/// The decimal number that a key's text begins with, or 0; nothing when the text is empty.
std::optional<std::int32_t> ReadIniNumber(const std::string& file, const char* section, const char* key,
                                          DWORD bufferSize = kLongIniText);

}  // namespace envtool
