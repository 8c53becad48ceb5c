// The lowest registry level: narrow-text calls on raw keys, with fixed access rights, answering in the
// layer's result codes. A null key gives E_FAIL, a refusal E_ACCESSDENIED, a short buffer kMoreData.
// Sizes are in bytes.
#pragma once

#include "syslayer/result_codes.h"

namespace syslayer {

/// Flags of OpenRegKey.
inline constexpr unsigned kOpenRead = 0;
inline constexpr unsigned kOpenCreate = 1;  ///< For reading and writing; missing keys are made.

inline constexpr REGSAM kReadWriteAccess = KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE;

/// The open key, or null. A null `subKey` gives `root` itself, which the caller must then not close.
HKEY OpenRegKey(HKEY root, const char* subKey, unsigned flags);
void CloseRegKey(HKEY key);

/// The typed queries do not look at the value's type: any data that fits is returned, and text need
/// not be terminated. Other errors, a missing value too, give REGDB_E_READREGDB.
HRESULT QueryRegValue(HKEY key, const char* name, void* buffer, DWORD* size, DWORD* type);
HRESULT QueryRegString(HKEY key, const char* name, char* buffer, DWORD* size);
HRESULT QueryRegBinary(HKEY key, const char* name, void* buffer, DWORD* size);
HRESULT QueryRegDword(HKEY key, const char* name, DWORD* value);

/// Other errors give REGDB_E_WRITEREGDB.
HRESULT SetRegValue(HKEY key, const char* name, const void* data, DWORD size, DWORD type);
HRESULT SetRegString(HKEY key, const char* name, const char* text);
HRESULT SetRegBinary(HKEY key, const char* name, const void* data, DWORD size);
HRESULT SetRegDword(HKEY key, const char* name, DWORD value);

/// SYS_S_NOTFOUND when there was nothing to delete.
HRESULT DeleteRegValue(HKEY key, const char* name);

/// SYS_S_NOMOREITEMS past the last item.
HRESULT EnumRegSubKey(HKEY key, DWORD index, char* name, DWORD* size);
HRESULT EnumRegValue(HKEY key, DWORD index, char* name, DWORD* size);

/// Every output may be null. A maximum n other than 0 is reported as 2n + 2, which holds the text in
/// any code page and its terminator.
HRESULT QueryRegKeyInfo(HKEY key, DWORD* subKeyCount, DWORD* maxSubKeyName, DWORD* valueCount,
                        DWORD* maxValueName, DWORD* maxValueData);

/// The layer's result for the system's answer to a deletion.
HRESULT DeletionResult(LSTATUS status);

}  // namespace syslayer
