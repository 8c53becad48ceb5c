#include "standins/qvmisc32/qvmisc32.h"

#include <cstring>
#include <filesystem>

#include "classlib/exception.h"
#include "syslayer/text/text_compare.h"
#include "syslayer/text/wide_string.h"

namespace qvmisc {

int AnsiToUnicode(const char* source, int length, wchar_t* destination, int capacity,
                  std::uint32_t flags) noexcept {
    if (!destination || capacity <= 0) return 0;
    if (!source) length = 0;
    if (length == kTerminated) length = static_cast<int>(std::strlen(source));

    // Given no room at all, the system would measure the text instead of refusing it.
    const int room = capacity - 1;
    const int units = room > 0 ? MultiByteToWideChar(CP_ACP, flags, source, length, destination, room) : 0;
    destination[units] = L'\0';
    return units == 0 && length != 0 ? 0 : units + 1;
}

std::uint32_t TextLength(const wchar_t* text) noexcept {
    return syslayer::WStrLen(text);
}

int CompareTexts(const wchar_t* first, const wchar_t* second, std::uint32_t options) noexcept {
    return syslayer::CompareTextByMode(first, second, options);
}

int CompareUnits(const wchar_t* first, const wchar_t* second, std::uint32_t count) noexcept {
    return syslayer::CompareWideChars(first, second, count);
}

int CompareTextPrefixes(const wchar_t* first, const wchar_t* second, std::uint32_t count) noexcept {
    return syslayer::WStrCompareN(first, second, count);
}

bool PrepareFolder(const wchar_t* path) noexcept {
    return classlib::CatchAll(false, [path] {
        std::error_code error;
        std::filesystem::create_directories(path, error);
        return !error;
    });
}

}  // namespace qvmisc
