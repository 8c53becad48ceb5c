#include "syslayer/registry/machine_key.h"

#include "syslayer/registry/key_pair.h"
#include "syslayer/registry/wide_query.h"

namespace syslayer {
namespace {

template <typename Query>
HRESULT OnKey(HKEY key, const char* subKey, Query query) {
    const classlib::UniqueKey opened{OpenMachineSubKey(key, subKey)};
    return query(subKey ? opened.get() : key);
}

}  // namespace

HKEY OpenMachineKey(const char* subKey) {
    return OpenRegKey(HKEY_LOCAL_MACHINE, MakerKeyPath(subKey).c_str(), kOpenRead);
}

HKEY OpenMachineSubKey(HKEY key, const char* subKey) {
    return subKey ? OpenRegKey(key, subKey, kOpenRead) : nullptr;
}

void CloseMachineKey(HKEY key) {
    CloseRegKey(key);
}

HRESULT MachineKeyQueryValue(HKEY key, const char* subKey, const char* name, void* buffer, DWORD* size,
                             DWORD* type) {
    return OnKey(key, subKey, [=](HKEY asked) { return QueryRegValue(asked, name, buffer, size, type); });
}

HRESULT MachineKeyQueryString(HKEY key, const char* subKey, const char* name, char* buffer, DWORD* size) {
    return MachineKeyQueryValue(key, subKey, name, buffer, size, nullptr);
}

HRESULT MachineKeyQueryBinary(HKEY key, const char* subKey, const char* name, void* buffer, DWORD* size) {
    return MachineKeyQueryValue(key, subKey, name, buffer, size, nullptr);
}

HRESULT MachineKeyQueryDword(HKEY key, const char* subKey, const char* name, DWORD* value) {
    return OnKey(key, subKey, [=](HKEY asked) { return QueryRegDword(asked, name, value); });
}

HRESULT MachineKeyQueryInfo(HKEY key, const char* subKey, DWORD* subKeyCount, DWORD* maxSubKeyName,
                            DWORD* valueCount, DWORD* maxValueName, DWORD* maxValueData) {
    return OnKey(key, subKey, [=](HKEY asked) {
        return QueryRegKeyInfo(asked, subKeyCount, maxSubKeyName, valueCount, maxValueName, maxValueData);
    });
}

HRESULT MachineKeyEnumSubKey(HKEY key, DWORD index, char* name, DWORD* size) {
    return EnumRegSubKey(key, index, name, size);
}

HRESULT MachineKeyEnumValue(HKEY key, DWORD index, char* name, DWORD* size) {
    return EnumRegValue(key, index, name, size);
}

HRESULT CMachineKey::Open(const char* subKey) {
    key_.reset(OpenMachineKey(subKey));
    return key_ ? S_OK : E_FAIL;
}

HRESULT CMachineKey::QueryStringW(const wchar_t* subKey, const wchar_t* name, wchar_t* buffer,
                                  DWORD* count) const {
    return QueryWideString(*this, subKey, name, buffer, count);
}

}  // namespace syslayer
