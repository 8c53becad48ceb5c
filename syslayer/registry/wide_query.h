// Wide text over the narrow registry calls, shared by the profile key and the machine key.
#pragma once

#include <optional>
#include <string>

#include "syslayer/result_codes.h"
#include "syslayer/text/code_page.h"

namespace syslayer {

/// A wide argument in code page 932. Null stays null.
class AnsiArgument {
public:
    explicit AnsiArgument(const wchar_t* text) {
        if (text) text_ = ToAnsi(text);
    }

    const char* get() const { return text_ ? text_->c_str() : nullptr; }

private:
    std::optional<std::string> text_;
};

/// Reads a text through `key.QueryString` and converts it into `buffer`, which holds `*count` units.
/// `*count` becomes the units written, terminator included, or 0 when they do not fit; with a null
/// buffer, the units needed.
template <typename Key>
HRESULT QueryWideString(const Key& key, const wchar_t* subKey, const wchar_t* name, wchar_t* buffer,
                        DWORD* count) {
    const AnsiArgument narrowSubKey{subKey};
    const AnsiArgument narrowName{name};
    DWORD size = 0;
    const HRESULT found = key.QueryString(narrowSubKey.get(), narrowName.get(), nullptr, &size);
    if (FAILED(found) || !count) return found;

    std::string text(size, '\0');
    const HRESULT read = key.QueryString(narrowSubKey.get(), narrowName.get(), text.data(), &size);
    if (FAILED(read)) return read;
    text.resize(size);
    if (!text.ends_with('\0')) text += '\0';
    *count =
        AnsiToWide(text.data(), static_cast<int>(text.size()), buffer, buffer ? static_cast<int>(*count) : 0);
    return found;
}

}  // namespace syslayer
