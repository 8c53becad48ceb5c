#include "syslayer/hive/hive_writer.h"

#include <cstring>

#include "classlib/exception.h"

namespace syslayer {

HRESULT SaveKeyTree(HANDLE file, HKEY key, const char* name) {
    return classlib::CatchAll(E_FAIL, [=] {
        HiveWriter writer{file};
        const HRESULT saved = writer.SaveKeyTree(key, name);
        const HRESULT flushed = writer.Flush();
        return FAILED(saved) ? saved : flushed;
    });
}

HRESULT HiveWriter::SaveKeyTree(HKEY key, const char* name) {
    WriteHiveDword(kHiveKeyBegin);
    WriteHiveName(name);
    const auto info = QueryKeyInfo(key);
    if (!info || FAILED(SaveKeyValues(key, *info))) return E_FAIL;

    WriteHiveDword(kHiveSubKeyCount);
    WriteHiveDword(info->subKeyCount);
    const auto saveSubKey = [this](const char* subKeyName, HKEY subKey) {
        return SaveKeyTree(subKey, subKeyName);
    };
    if (FAILED(ForEachSubKey(key, *info, saveSubKey))) return E_FAIL;

    WriteHiveDword(kHiveKeyEnd);
    if (!name && info->subKeyCount > 0) WriteHiveDword(kHiveTreeEnd);
    return status_;
}

HRESULT HiveWriter::SaveKeyValues(HKEY key) {
    const auto info = QueryKeyInfo(key);
    return info ? SaveKeyValues(key, *info) : E_FAIL;
}

HRESULT HiveWriter::SaveKeyValues(HKEY key, const KeyInfo& info) {
    WriteHiveDword(kHiveValuesBegin);
    const HRESULT result = ForEachValue(key, info, [this](const RegValueView& value) {
        return WriteHiveValue(value.type, value.name.size(), value.name.data(), value.data.size(),
                              value.data.data());
    });
    return FAILED(result) ? result : WriteHiveDword(kHiveValuesEnd);
}

HRESULT HiveWriter::WriteHiveName(const char* name) {
    WriteHiveDword(kHiveKeyName);
    return WriteCounted(name ? std::strlen(name) : 0, name);
}

HRESULT HiveWriter::WriteHiveValue(DWORD type, DWORD nameLength, const char* name, DWORD dataLength,
                                   const void* data) {
    WriteHiveDword(kHiveValue);
    WriteHiveDword(type);
    WriteCounted(nameLength, name);
    return WriteCounted(dataLength, data);
}

HRESULT HiveWriter::WriteCounted(DWORD length, const void* bytes) {
    WriteHiveDword(length);
    return Write(bytes, length);
}

HRESULT HiveWriter::Write(const void* bytes, DWORD length) {
    const auto* first = static_cast<const BYTE*>(bytes);
    buffer_.insert(buffer_.end(), first, first + length);
    return buffer_.size() < kHiveBufferSize ? status_ : Flush();
}

HRESULT HiveWriter::Flush() {
    if (SUCCEEDED(status_) && !buffer_.empty()) {
        DWORD written = 0;
        const BOOL done = WriteFile(file_, buffer_.data(), buffer_.size(), &written, nullptr);
        if (!done || written != buffer_.size()) status_ = E_FAIL;
    }
    buffer_.clear();
    return status_;
}

}  // namespace syslayer
