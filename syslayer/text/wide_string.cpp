#include "syslayer/text/wide_string.h"

#include <string_view>

namespace syslayer {
namespace {

const wchar_t* UnitOrNull(std::wstring_view text, std::size_t index) {
    return index == text.npos ? nullptr : &text[index];
}

}  // namespace

const wchar_t* WStrFindAnyN(const wchar_t* text, const wchar_t* set, std::size_t n) {
    const std::wstring_view searched{text, WStrNLen(text, n)};
    return UnitOrNull(searched, searched.find_first_of(set));
}

wchar_t* WStrTok(wchar_t* text, const wchar_t* delimiters) {
    thread_local wchar_t* position = nullptr;
    if (text == nullptr && position == nullptr) return nullptr;
    return wcstok_s(text, delimiters, &position);
}

const wchar_t* WStrSkipSpaces(const wchar_t* text) {
    const wchar_t* first = text + WStrSpn(text, L" ");
    return *first != 0 ? first : nullptr;
}

const wchar_t* WStrLastNonSpace(const wchar_t* text) {
    const std::wstring_view whole{text};
    return UnitOrNull(whole, whole.find_last_not_of(L' '));
}

const wchar_t* WPathFileName(const wchar_t* path) {
    const wchar_t* backslash = WStrRChr(path, L'\\');
    return backslash != nullptr ? backslash + 1 : path;
}

wchar_t* WStrTrimSpaces(wchar_t* text) {
    const wchar_t* last = WStrLastNonSpace(text);
    text[last != nullptr ? last - text + 1 : 0] = 0;
    return text + WStrSpn(text, L" ");
}

}  // namespace syslayer
