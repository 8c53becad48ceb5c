#include "syslayer/text/code_page.h"

#include "classlib/win32.h"
#include "syslayer/text/string_algorithms.h"

namespace syslayer {
namespace {

constexpr UINT kCodePage = 932;
constexpr std::size_t kMaxBytesPerUnit = 2;

}  // namespace

int AnsiToWide(const char* source, int sourceBytes, wchar_t* target, int targetUnits) {
    return MultiByteToWideChar(kCodePage, 0, source, sourceBytes, target, targetUnits);
}

int WideToAnsi(const wchar_t* source, int sourceUnits, char* target, int targetBytes) {
    return WideCharToMultiByte(kCodePage, 0, source, sourceUnits, target, targetBytes, nullptr, nullptr);
}

std::wstring ToWide(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    const int length = static_cast<int>(text.size());
    if (length > 0) wide.resize(AnsiToWide(text.data(), length, wide.data(), length));
    return wide;
}

std::string ToAnsi(std::wstring_view text) {
    std::string narrow(text.size() * kMaxBytesPerUnit, '\0');
    const int length = static_cast<int>(text.size());
    if (length > 0)
        narrow.resize(WideToAnsi(text.data(), length, narrow.data(), static_cast<int>(narrow.size())));
    return narrow;
}

std::size_t FindChar(std::string_view text, char wanted, std::size_t from) {
    for (std::size_t i = from; i < text.size(); i += CharLength(text, i)) {
        if (text[i] == wanted) return i;
    }
    return text.npos;
}

std::size_t FindLastChar(std::string_view text, char wanted) {
    std::size_t last = text.npos;
    for (std::size_t i = FindChar(text, wanted); i != text.npos; i = FindChar(text, wanted, i + 1)) last = i;
    return last;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); i += CharLength(a, i)) {
        if (detail::LowerAscii(a[i]) != detail::LowerAscii(b[i])) return false;
        if (CharLength(a, i) == 2 && a[i + 1] != b[i + 1]) return false;
    }
    return true;
}

}  // namespace syslayer
