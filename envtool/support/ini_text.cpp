#include "envtool/support/ini_text.h"

#include <cstdlib>
#include <vector>

namespace envtool {

std::string ReadIniText(const std::string& file, const char* section, const char* key, DWORD bufferSize) {
    // Cutting a double-byte text can leave the buffer without a terminator; the extra byte is one.
    std::vector<char> buffer(bufferSize + 1);
    GetPrivateProfileStringA(section, key, "", buffer.data(), bufferSize, file.c_str());
    return buffer.data();
}

std::optional<std::int32_t> ReadIniNumber(const std::string& file, const char* section, const char* key,
                                          DWORD bufferSize) {
    const std::string text = ReadIniText(file, section, key, bufferSize);
    if (text.empty()) return std::nullopt;
    // Colours are written unsigned; they keep their 32 bits.
    return static_cast<std::int32_t>(std::strtoll(text.c_str(), nullptr, 10));
}

}  // namespace envtool
