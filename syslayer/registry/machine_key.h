// Read-only access to the maker's keys below HKEY_LOCAL_MACHINE alone. Where a query takes a `subKey`,
// it may be null; otherwise it is opened for that one query, and a missing one gives E_FAIL.
#pragma once

#include "classlib/owners.h"
#include "syslayer/result_codes.h"

namespace syslayer {

/// Opens MakerKeyPath(subKey). Null when it is missing.
HKEY OpenMachineKey(const char* subKey);
HKEY OpenMachineSubKey(HKEY key, const char* subKey);
void CloseMachineKey(HKEY key);

HRESULT MachineKeyQueryValue(HKEY key, const char* subKey, const char* name, void* buffer, DWORD* size,
                             DWORD* type);
HRESULT MachineKeyQueryString(HKEY key, const char* subKey, const char* name, char* buffer, DWORD* size);
HRESULT MachineKeyQueryBinary(HKEY key, const char* subKey, const char* name, void* buffer, DWORD* size);
HRESULT MachineKeyQueryDword(HKEY key, const char* subKey, const char* name, DWORD* value);
HRESULT MachineKeyQueryInfo(HKEY key, const char* subKey, DWORD* subKeyCount, DWORD* maxSubKeyName,
                            DWORD* valueCount, DWORD* maxValueName, DWORD* maxValueData);
HRESULT MachineKeyEnumSubKey(HKEY key, DWORD index, char* name, DWORD* size);
HRESULT MachineKeyEnumValue(HKEY key, DWORD index, char* name, DWORD* size);

/// A machine key as an object that closes itself.
class CMachineKey {
public:
    /// Closes what is open, then opens the key. S_OK or E_FAIL.
    HRESULT Open(const char* subKey);
    void Close() { key_.reset(); }

    HRESULT QueryString(const char* subKey, const char* name, char* buffer, DWORD* size) const {
        return MachineKeyQueryString(key_.get(), subKey, name, buffer, size);
    }
    HRESULT QueryBinary(const char* subKey, const char* name, void* buffer, DWORD* size) const {
        return MachineKeyQueryBinary(key_.get(), subKey, name, buffer, size);
    }
    HRESULT QueryDword(const char* subKey, const char* name, DWORD* value) const {
        return MachineKeyQueryDword(key_.get(), subKey, name, value);
    }
    /// See QueryWideString.
    HRESULT QueryStringW(const wchar_t* subKey, const wchar_t* name, wchar_t* buffer, DWORD* count) const;

    HRESULT EnumSubKey(DWORD index, char* name, DWORD* size) const {
        return MachineKeyEnumSubKey(key_.get(), index, name, size);
    }
    HRESULT EnumValue(DWORD index, char* name, DWORD* size) const {
        return MachineKeyEnumValue(key_.get(), index, name, size);
    }

private:
    classlib::UniqueKey key_;
};

}  // namespace syslayer
