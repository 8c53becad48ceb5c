// What the tree walkers need of one key: its values one after another, and the names of its sub keys
// gathered before anything below it changes. Registry calls are the whole cost of a walk, so a key is
// asked for its figures once and each value is fetched, with name, type and data, in one call.
// Running out of memory throws the class library's memory exception.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "classlib/owners.h"
#include "syslayer/registry/reg_key.h"

namespace syslayer {

/// The figures of QueryRegKeyInfo.
struct KeyInfo {
    DWORD subKeyCount;
    DWORD maxSubKeyName;
    DWORD valueCount;
    DWORD maxValueName;
    DWORD maxValueData;
};

std::optional<KeyInfo> QueryKeyInfo(HKEY key);

/// The sub-key names of one key, `stride` bytes apart. A name that could not be read is empty.
struct NameTable {
    DWORD count = 0;
    DWORD stride = 0;
    std::vector<char> block;

    const char* operator[](DWORD index) const { return &block[index * stride]; }
};

NameTable GatherSubKeyNames(HKEY key, const KeyInfo& info);
/// Gives the table's memory back before its scope ends.
void FreeNameBuffer(NameTable& table);

/// A value during an enumeration. Name and data are both followed by a NUL.
struct RegValueView {
    std::string_view name;
    DWORD type;
    std::span<const BYTE> data;
};

/// Calls `visit` with each value until one cannot be read (E_FAIL) or `visit` answers other than S_OK.
template <typename Visit>
HRESULT ForEachValue(HKEY key, const KeyInfo& info, Visit visit) {
    if (info.valueCount == 0) return S_OK;
    // The maxima are 0 for a lone default value and for empty data; terminators still need their room.
    std::vector<char> name(info.maxValueName + 1);
    std::vector<BYTE> data(info.maxValueData + 1);
    for (DWORD index = 0; index < info.valueCount; ++index) {
        DWORD nameLength = name.size();
        DWORD dataSize = info.maxValueData;
        DWORD type = REG_NONE;
        if (RegEnumValueA(key, index, name.data(), &nameLength, nullptr, &type, data.data(), &dataSize) !=
            ERROR_SUCCESS) {
            return E_FAIL;
        }
        data[dataSize] = 0;
        const HRESULT result = visit(RegValueView{{name.data(), nameLength}, type, {data.data(), dataSize}});
        if (result != S_OK) return result;
    }
    return S_OK;
}

/// Calls `visit(name, key)` with each sub key, open for reading, and stops as ForEachValue does.
template <typename Visit>
HRESULT ForEachSubKey(HKEY key, const KeyInfo& info, Visit visit) {
    const NameTable names = GatherSubKeyNames(key, info);
    for (DWORD index = 0; index < names.count; ++index) {
        const char* name = names[index];
        const classlib::UniqueKey subKey{*name != '\0' ? OpenRegKey(key, name, kOpenRead) : nullptr};
        const HRESULT result = subKey ? visit(name, subKey.get()) : E_FAIL;
        if (result != S_OK) return result;
    }
    return S_OK;
}

}  // namespace syslayer
