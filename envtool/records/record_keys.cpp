#include "envtool/records/record_keys.h"

#include "envtool/support/marked_text.h"
#include "syslayer/registry/reg_key.h"
#include "syslayer/text/code_page.h"
#include "syslayer/text/wide_string.h"

namespace envtool {
namespace {

using classlib::UniqueKey;

UniqueKey CreateForWriting(HKEY root, const std::string& path) {
    UniqueKey key;
    RegCreateKeyExA(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, key.put(),
                    nullptr);
    return key;
}

}  // namespace

bool RecordKeys::OpenKeysForRead(const std::string& path, bool userCustomisable) {
    userKey_.reset(userCustomisable
                       ? syslayer::OpenRegKey(HKEY_CURRENT_USER, path.c_str(), syslayer::kOpenRead)
                       : nullptr);
    machineKey_.reset(syslayer::OpenRegKey(HKEY_LOCAL_MACHINE, path.c_str(), syslayer::kOpenRead));
    return userKey_ || machineKey_;
}

bool RecordKeys::OpenKeysForWrite(const std::string& path, bool userCustomisable, bool userOnly) {
    userKey_ = userCustomisable || userOnly ? CreateForWriting(HKEY_CURRENT_USER, path) : UniqueKey{};
    machineKey_ = !userKey_ && !userOnly ? CreateForWriting(HKEY_LOCAL_MACHINE, path) : UniqueKey{};
    return userKey_ || machineKey_;
}

bool RecordKeys::QueryValue(const char* name, void* buffer, DWORD* size, DWORD* type) const {
    // A query that fails for lack of room replaces the size, which the next one must not take for the
    // buffer's.
    const DWORD capacity = *size;
    for (const HKEY key : {userKey_.get(), machineKey_.get()}) {
        if (!key) continue;
        *size = capacity;
        if (SUCCEEDED(syslayer::QueryRegValue(key, name, buffer, size, type))) return true;
    }
    return false;
}

bool RecordKeys::QueryDword(const char* name, DWORD* value) const {
    DWORD read = 0;
    DWORD size = sizeof read;
    if (!QueryRaw(name, &read, &size)) return false;
    *value = read;
    return true;
}

std::optional<std::wstring> RecordKeys::QueryText(const char* name) const {
    DWORD size = 0;
    DWORD type = REG_NONE;
    if (!QueryValueSize(name, &size, &type)) return std::nullopt;
    std::wstring data(size / sizeof(wchar_t) + 1, L'\0');  // Terminated however it is read.
    if (!QueryRaw(name, data.data(), &size)) return std::nullopt;

    if (type == REG_SZ) return syslayer::ToWide(reinterpret_cast<const char*>(data.c_str()));
    data.resize(size / sizeof(wchar_t));
    if (type != REG_BINARY || !data.starts_with(kWideTextMarker)) return std::nullopt;
    return data.c_str() + 1;
}

bool RecordKeys::QueryText(const char* name, wchar_t* buffer, DWORD* length) const {
    const auto text = QueryText(name);
    DWORD size = 0;
    DWORD type = REG_NONE;
    if (!text || *length == 0 || !QueryValueSize(name, &size, &type)) return false;
    if (type == REG_SZ && text->size() >= *length) return false;
    *length = syslayer::WStrLen(syslayer::WStrCopyN(buffer, text->c_str(), *length - 1));
    return true;
}

bool RecordKeys::SetValue(const char* name, const void* data, DWORD size, DWORD type) {
    return SUCCEEDED(syslayer::SetRegValue(userKey_.get(), name, data, size, type)) ||
           SUCCEEDED(syslayer::SetRegValue(machineKey_.get(), name, data, size, type));
}

bool RecordKeys::WriteText(const char* name, std::wstring_view text, bool wideForm) {
    if (wideForm) {
        const MarkedText marked{text};
        return SetValue(name, marked.Bytes(), marked.ByteCount(), REG_BINARY);
    }
    const std::string narrow = syslayer::ToAnsi(text);
    return SetValue(name, narrow.c_str(), narrow.size(), REG_SZ);
}

}  // namespace envtool
