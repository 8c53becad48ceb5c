#include "syslayer/registry/reg_key.h"

#include <cstring>
#include <initializer_list>

namespace syslayer {
namespace {

HRESULT ResultOf(LSTATUS status, HRESULT otherwise) {
    if (status == ERROR_SUCCESS) return S_OK;
    return status == ERROR_ACCESS_DENIED ? E_ACCESSDENIED : otherwise;
}

HRESULT EnumerationResult(LSTATUS status) {
    if (status == ERROR_NO_MORE_ITEMS) return SYS_S_NOMOREITEMS;
    return status == ERROR_MORE_DATA ? kMoreData : ResultOf(status, E_FAIL);
}

}  // namespace

HRESULT DeletionResult(LSTATUS status) {
    return status == ERROR_FILE_NOT_FOUND ? SYS_S_NOTFOUND : ResultOf(status, E_FAIL);
}

HKEY OpenRegKey(HKEY root, const char* subKey, unsigned flags) {
    if (!root || !subKey) return root;
    HKEY key = nullptr;
    const LSTATUS status = flags & kOpenCreate
                               ? RegCreateKeyExA(root, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                 kReadWriteAccess, nullptr, &key, nullptr)
                               : RegOpenKeyExA(root, subKey, 0, KEY_READ, &key);
    return status == ERROR_SUCCESS ? key : nullptr;
}

void CloseRegKey(HKEY key) {
    if (key) RegCloseKey(key);
}

HRESULT QueryRegValue(HKEY key, const char* name, void* buffer, DWORD* size, DWORD* type) {
    if (!key) return E_FAIL;
    const LSTATUS status = RegQueryValueExA(key, name, nullptr, type, static_cast<BYTE*>(buffer), size);
    return status == ERROR_MORE_DATA ? kMoreData : ResultOf(status, REGDB_E_READREGDB);
}

HRESULT QueryRegString(HKEY key, const char* name, char* buffer, DWORD* size) {
    return QueryRegValue(key, name, buffer, size, nullptr);
}

HRESULT QueryRegBinary(HKEY key, const char* name, void* buffer, DWORD* size) {
    return QueryRegValue(key, name, buffer, size, nullptr);
}

HRESULT QueryRegDword(HKEY key, const char* name, DWORD* value) {
    DWORD size = sizeof *value;
    return QueryRegValue(key, name, value, &size, nullptr);
}

HRESULT SetRegValue(HKEY key, const char* name, const void* data, DWORD size, DWORD type) {
    if (!key) return E_FAIL;
    return ResultOf(RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size),
                    REGDB_E_WRITEREGDB);
}

HRESULT SetRegString(HKEY key, const char* name, const char* text) {
    return text ? SetRegValue(key, name, text, std::strlen(text) + 1, REG_SZ) : E_FAIL;
}

HRESULT SetRegBinary(HKEY key, const char* name, const void* data, DWORD size) {
    return SetRegValue(key, name, data, size, REG_BINARY);
}

HRESULT SetRegDword(HKEY key, const char* name, DWORD value) {
    return SetRegValue(key, name, &value, sizeof value, REG_DWORD);
}

HRESULT DeleteRegValue(HKEY key, const char* name) {
    return key && name ? DeletionResult(RegDeleteValueA(key, name)) : E_FAIL;
}

HRESULT EnumRegSubKey(HKEY key, DWORD index, char* name, DWORD* size) {
    if (!key || !name || !size) return E_FAIL;
    if (*size > 0) *name = '\0';
    return EnumerationResult(RegEnumKeyExA(key, index, name, size, nullptr, nullptr, nullptr, nullptr));
}

HRESULT EnumRegValue(HKEY key, DWORD index, char* name, DWORD* size) {
    if (!key) return E_FAIL;
    return EnumerationResult(RegEnumValueA(key, index, name, size, nullptr, nullptr, nullptr, nullptr));
}

HRESULT QueryRegKeyInfo(HKEY key, DWORD* subKeyCount, DWORD* maxSubKeyName, DWORD* valueCount,
                        DWORD* maxValueName, DWORD* maxValueData) {
    for (DWORD* output : {subKeyCount, maxSubKeyName, valueCount, maxValueName, maxValueData}) {
        if (output) *output = 0;
    }
    if (!key || RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, subKeyCount, maxSubKeyName, nullptr,
                                 valueCount, maxValueName, maxValueData, nullptr, nullptr) != ERROR_SUCCESS) {
        return E_FAIL;
    }
    for (DWORD* maximum : {maxSubKeyName, maxValueName, maxValueData}) {
        if (maximum && *maximum != 0) *maximum = 2 * *maximum + 2;
    }
    return S_OK;
}

}  // namespace syslayer
