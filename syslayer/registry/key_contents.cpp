#include "syslayer/registry/key_contents.h"

namespace syslayer {

std::optional<KeyInfo> QueryKeyInfo(HKEY key) {
    KeyInfo info;
    const HRESULT result = QueryRegKeyInfo(key, &info.subKeyCount, &info.maxSubKeyName, &info.valueCount,
                                           &info.maxValueName, &info.maxValueData);
    return SUCCEEDED(result) ? std::optional{info} : std::nullopt;
}

NameTable GatherSubKeyNames(HKEY key, const KeyInfo& info) {
    NameTable table{info.subKeyCount, info.maxSubKeyName + 1, {}};
    table.block.resize(table.count * table.stride);
    for (DWORD index = 0; index < table.count; ++index) {
        char* name = &table.block[index * table.stride];
        DWORD size = table.stride;
        if (EnumRegSubKey(key, index, name, &size) != S_OK) *name = '\0';
    }
    return table;
}

void FreeNameBuffer(NameTable& table) {
    table = NameTable{};
}

}  // namespace syslayer
