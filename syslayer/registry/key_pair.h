// The maker's settings live under "SOFTWARE\Corvantics" twice, for the user and for the machine. A key
// pair holds the same path below both roots. Reading asks the user key and falls back to the machine
// key, whose answer is marked SYS_S_MACHINEKEY; writing and deleting touch the user key only.
//
// Where an operation takes a `subKey`, it may be null; otherwise the operation works on that sub key of
// the pair, opened with the pair's flags. A null pair gives E_FAIL.
#pragma once

#include <string>

#include "classlib/owners.h"
#include "syslayer/registry/reg_key.h"

namespace syslayer {

/// Flags of OpenKeyPair.
inline constexpr unsigned kPairRead = kOpenRead;
inline constexpr unsigned kPairCreate = kOpenCreate;  ///< The user key is made, and open for writing.
inline constexpr unsigned kPairUserOnly = 0x10;
inline constexpr unsigned kPairFillFromMachine = 0x20;  ///< With kPairCreate: an empty user key gets a copy.

struct KeyPair {
    classlib::UniqueKey machineKey;
    classlib::UniqueKey userKey;
    unsigned flags;
};

/// "SOFTWARE\Corvantics", followed by "\" and `subKey` when there is one.
std::string MakerKeyPath(const char* subKey);

/// A pair without keys; null when memory runs out.
KeyPair* AllocKeyPair(unsigned flags);
void FreeKeyPair(KeyPair* pair);
void CloseKeyPair(KeyPair* pair);
using UniqueKeyPair = classlib::Unique<KeyPair*, FreeKeyPair>;

/// Opens MakerKeyPath(subKey). Null when neither key could be opened.
KeyPair* OpenKeyPair(const char* subKey, unsigned flags);
/// Null only for a null argument or without memory: the new pair may hold no key at all.
KeyPair* OpenKeyPairSubKey(const KeyPair* pair, const char* subKey);
KeyPair* OpenKeyPairSub(const KeyPair* pair, const char* subKey);

/// A user value that is too large for the buffer gives kMoreData; the machine's is then not tried.
HRESULT KeyPairQueryValue(const KeyPair* pair, const char* subKey, const char* name, void* buffer,
                          DWORD* size, DWORD* type);
HRESULT KeyPairQueryString(const KeyPair* pair, const char* subKey, const char* name, char* buffer,
                           DWORD* size);
HRESULT KeyPairQueryBinary(const KeyPair* pair, const char* subKey, const char* name, void* buffer,
                           DWORD* size);
HRESULT KeyPairQueryDword(const KeyPair* pair, const char* subKey, const char* name, DWORD* value);
HRESULT KeyPairQueryInfo(const KeyPair* pair, const char* subKey, DWORD* subKeyCount, DWORD* maxSubKeyName,
                         DWORD* valueCount, DWORD* maxValueName, DWORD* maxValueData);

HRESULT KeyPairSetValue(const KeyPair* pair, const char* subKey, const char* name, const void* data,
                        DWORD size, DWORD type);
HRESULT KeyPairSetString(const KeyPair* pair, const char* subKey, const char* name, const char* text);
HRESULT KeyPairSetBinary(const KeyPair* pair, const char* subKey, const char* name, const void* data,
                         DWORD size);
HRESULT KeyPairSetDword(const KeyPair* pair, const char* subKey, const char* name, DWORD value);

HRESULT KeyPairDeleteKey(const KeyPair* pair, const char* subKey);
HRESULT KeyPairDeleteValue(const KeyPair* pair, const char* subKey, const char* name);

/// The user key's items, or the machine key's when the user key cannot be enumerated. They are not merged.
HRESULT KeyPairEnumSubKey(const KeyPair* pair, DWORD index, char* name, DWORD* size);
HRESULT KeyPairEnumValue(const KeyPair* pair, DWORD index, char* name, DWORD* size);

/// Copies the machine key's tree into the user key. Needs both, and kPairCreate.
HRESULT CopyKeyPairMachineToUser(const KeyPair* pair);
/// Copies the source's user tree, or else its machine tree, into the target's user key.
/// SYS_S_NOSOURCE when the source has neither; E_FAIL for a target below the user tree that is copied.
HRESULT CopyKeyPairTree(const char* sourceSubKey, const char* targetSubKey, unsigned flags);

}  // namespace syslayer
