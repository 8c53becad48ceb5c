// A key pair as an object that closes itself. The operations are those of key_pair.h; on a closed
// object they give E_FAIL. Wide forms convert through code page 932.
#pragma once

#include "syslayer/registry/key_pair.h"

namespace syslayer {

class CProfileKey {
public:
    /// Closes what is open, then opens the pair. S_OK or E_FAIL.
    HRESULT Open(const char* subKey, unsigned flags);
    HRESULT OpenW(const wchar_t* subKey, unsigned flags);
    void Close() { pair_.reset(); }

    HRESULT QueryString(const char* subKey, const char* name, char* buffer, DWORD* size) const {
        return KeyPairQueryString(pair_.get(), subKey, name, buffer, size);
    }
    HRESULT QueryBinary(const char* subKey, const char* name, void* buffer, DWORD* size) const {
        return KeyPairQueryBinary(pair_.get(), subKey, name, buffer, size);
    }
    HRESULT QueryDword(const char* subKey, const char* name, DWORD* value) const {
        return KeyPairQueryDword(pair_.get(), subKey, name, value);
    }
    HRESULT QueryInfo(const char* subKey, DWORD* subKeyCount, DWORD* maxSubKeyName, DWORD* valueCount,
                      DWORD* maxValueName, DWORD* maxValueData) const {
        return KeyPairQueryInfo(pair_.get(), subKey, subKeyCount, maxSubKeyName, valueCount, maxValueName,
                                maxValueData);
    }
    /// See QueryWideString.
    HRESULT QueryStringW(const wchar_t* subKey, const wchar_t* name, wchar_t* buffer, DWORD* count) const;

    HRESULT SetString(const char* subKey, const char* name, const char* text) {
        return KeyPairSetString(pair_.get(), subKey, name, text);
    }
    HRESULT SetBinary(const char* subKey, const char* name, const void* data, DWORD size) {
        return KeyPairSetBinary(pair_.get(), subKey, name, data, size);
    }
    HRESULT SetDword(const char* subKey, const char* name, DWORD value) {
        return KeyPairSetDword(pair_.get(), subKey, name, value);
    }
    HRESULT SetStringW(const wchar_t* subKey, const wchar_t* name, const wchar_t* text);

    HRESULT DeleteKey(const char* subKey) { return KeyPairDeleteKey(pair_.get(), subKey); }
    HRESULT DeleteValue(const char* subKey, const char* name) {
        return KeyPairDeleteValue(pair_.get(), subKey, name);
    }

    HRESULT EnumSubKey(DWORD index, char* name, DWORD* size) const {
        return KeyPairEnumSubKey(pair_.get(), index, name, size);
    }
    HRESULT EnumValue(DWORD index, char* name, DWORD* size) const {
        return KeyPairEnumValue(pair_.get(), index, name, size);
    }

private:
    UniqueKeyPair pair_;
};

}  // namespace syslayer
