#include "syslayer/registry/key_pair.h"

#include "classlib/exception.h"
#include "syslayer/registry/key_contents.h"
#include "syslayer/registry/key_tree.h"
#include "syslayer/text/code_page.h"

namespace syslayer {
namespace {

using classlib::CatchAll;
using classlib::UniqueKey;

constexpr char kMakerKey[] = "SOFTWARE\\Corvantics";

void FillEmptyUserKey(const KeyPair& pair, const char* path) {
    const auto info = QueryKeyInfo(pair.userKey.get());
    if (!info || info->subKeyCount != 0 || info->valueCount != 0) return;
    const UniqueKey machineKey{OpenRegKey(HKEY_LOCAL_MACHINE, path, kOpenRead)};
    CopyKeyTree(machineKey.get(), pair.userKey.get());
}

KeyPair* OpenBelowRoots(const std::string& path, unsigned flags) {
    UniqueKeyPair owner{AllocKeyPair(flags)};
    if (!owner) return nullptr;
    KeyPair& pair = *owner.get();
    pair.userKey.reset(OpenRegKey(HKEY_CURRENT_USER, path.c_str(), flags & kPairCreate));
    if (!(flags & kPairUserOnly))
        pair.machineKey.reset(OpenRegKey(HKEY_LOCAL_MACHINE, path.c_str(), kOpenRead));
    if (!pair.userKey && !pair.machineKey) return nullptr;
    if ((flags & kPairCreate) && (flags & kPairFillFromMachine)) FillEmptyUserKey(pair, path.c_str());
    return owner.release();
}

template <typename Operation>
HRESULT OnPair(const KeyPair* pair, const char* subKey, Operation operation) {
    const UniqueKeyPair opened{OpenKeyPairSubKey(pair, subKey)};
    if (subKey) pair = opened.get();
    return pair ? operation(*pair) : E_FAIL;
}

template <typename Operation>
HRESULT OnUserKey(const KeyPair* pair, const char* subKey, Operation operation) {
    return OnPair(pair, subKey, [&](const KeyPair& keys) { return operation(keys.userKey.get()); });
}

bool FallsBack(const KeyPair& pair, HRESULT userResult) {
    return FAILED(userResult) && userResult != kMoreData && pair.machineKey;
}

template <typename Query>
HRESULT QueryWithFallback(const KeyPair* pair, const char* subKey, Query query) {
    return OnPair(pair, subKey, [&](const KeyPair& keys) {
        const HRESULT userResult = query(keys.userKey.get());
        if (!FallsBack(keys, userResult)) return userResult;
        const HRESULT machineResult = query(keys.machineKey.get());
        return machineResult == S_OK ? SYS_S_MACHINEKEY : machineResult;
    });
}

HRESULT EnumerateWithFallback(decltype(EnumRegValue)* enumerate, const KeyPair* pair, DWORD index, char* name,
                              DWORD* size) {
    if (!pair) return E_FAIL;
    const HRESULT userResult = enumerate(pair->userKey.get(), index, name, size);
    return FallsBack(*pair, userResult) ? enumerate(pair->machineKey.get(), index, name, size) : userResult;
}

/// True when `path` names a key below `ancestor`. Key names ignore case as the registry does; the paths
/// are compared as wide text, since a backslash byte may be the second half of a character.
bool LiesBelow(const char* path, const char* ancestor) {
    const std::wstring below = ToWide(path ? path : "");
    std::wstring above = ToWide(ancestor ? ancestor : "");
    while (!above.empty() && above.back() == L'\\') above.pop_back();
    if (above.empty()) return !below.empty();  // Every key lies below the maker's key.
    if (below.size() <= above.size() || below[above.size()] != L'\\') return false;
    return CompareStringOrdinal(below.data(), above.size(), above.data(), above.size(), TRUE) == CSTR_EQUAL;
}

}  // namespace

std::string MakerKeyPath(const char* subKey) {
    return subKey ? std::string{kMakerKey} + '\\' + subKey : kMakerKey;
}

KeyPair* AllocKeyPair(unsigned flags) {
    return CatchAll<KeyPair*>(nullptr, [flags] { return new KeyPair{{}, {}, flags}; });
}

void FreeKeyPair(KeyPair* pair) {
    delete pair;
}

void CloseKeyPair(KeyPair* pair) {
    FreeKeyPair(pair);
}

KeyPair* OpenKeyPair(const char* subKey, unsigned flags) {
    return CatchAll<KeyPair*>(nullptr, [=] { return OpenBelowRoots(MakerKeyPath(subKey), flags); });
}

KeyPair* OpenKeyPairSubKey(const KeyPair* pair, const char* subKey) {
    KeyPair* child = pair && subKey ? AllocKeyPair(pair->flags) : nullptr;
    if (!child) return nullptr;
    child->userKey.reset(OpenRegKey(pair->userKey.get(), subKey, pair->flags & kPairCreate));
    child->machineKey.reset(OpenRegKey(pair->machineKey.get(), subKey, kOpenRead));
    return child;
}

KeyPair* OpenKeyPairSub(const KeyPair* pair, const char* subKey) {
    return OpenKeyPairSubKey(pair, subKey);
}

HRESULT KeyPairQueryValue(const KeyPair* pair, const char* subKey, const char* name, void* buffer,
                          DWORD* size, DWORD* type) {
    return QueryWithFallback(pair, subKey,
                             [=](HKEY key) { return QueryRegValue(key, name, buffer, size, type); });
}

HRESULT KeyPairQueryString(const KeyPair* pair, const char* subKey, const char* name, char* buffer,
                           DWORD* size) {
    return KeyPairQueryValue(pair, subKey, name, buffer, size, nullptr);
}

HRESULT KeyPairQueryBinary(const KeyPair* pair, const char* subKey, const char* name, void* buffer,
                           DWORD* size) {
    return KeyPairQueryValue(pair, subKey, name, buffer, size, nullptr);
}

HRESULT KeyPairQueryDword(const KeyPair* pair, const char* subKey, const char* name, DWORD* value) {
    return QueryWithFallback(pair, subKey, [=](HKEY key) { return QueryRegDword(key, name, value); });
}

HRESULT KeyPairQueryInfo(const KeyPair* pair, const char* subKey, DWORD* subKeyCount, DWORD* maxSubKeyName,
                         DWORD* valueCount, DWORD* maxValueName, DWORD* maxValueData) {
    return QueryWithFallback(pair, subKey, [=](HKEY key) {
        return QueryRegKeyInfo(key, subKeyCount, maxSubKeyName, valueCount, maxValueName, maxValueData);
    });
}

HRESULT KeyPairSetValue(const KeyPair* pair, const char* subKey, const char* name, const void* data,
                        DWORD size, DWORD type) {
    return OnUserKey(pair, subKey, [=](HKEY key) { return SetRegValue(key, name, data, size, type); });
}

HRESULT KeyPairSetString(const KeyPair* pair, const char* subKey, const char* name, const char* text) {
    return OnUserKey(pair, subKey, [=](HKEY key) { return SetRegString(key, name, text); });
}

HRESULT KeyPairSetBinary(const KeyPair* pair, const char* subKey, const char* name, const void* data,
                         DWORD size) {
    return KeyPairSetValue(pair, subKey, name, data, size, REG_BINARY);
}

HRESULT KeyPairSetDword(const KeyPair* pair, const char* subKey, const char* name, DWORD value) {
    return OnUserKey(pair, subKey, [=](HKEY key) { return SetRegDword(key, name, value); });
}

HRESULT KeyPairDeleteKey(const KeyPair* pair, const char* subKey) {
    return pair ? DeleteRegKeyTree(pair->userKey.get(), subKey) : E_FAIL;
}

HRESULT KeyPairDeleteValue(const KeyPair* pair, const char* subKey, const char* name) {
    return OnUserKey(pair, subKey, [=](HKEY key) { return DeleteRegValue(key, name); });
}

HRESULT KeyPairEnumSubKey(const KeyPair* pair, DWORD index, char* name, DWORD* size) {
    return EnumerateWithFallback(EnumRegSubKey, pair, index, name, size);
}

HRESULT KeyPairEnumValue(const KeyPair* pair, DWORD index, char* name, DWORD* size) {
    return EnumerateWithFallback(EnumRegValue, pair, index, name, size);
}

HRESULT CopyKeyPairMachineToUser(const KeyPair* pair) {
    if (!pair || !(pair->flags & kPairCreate)) return E_FAIL;
    return CopyKeyTree(pair->machineKey.get(), pair->userKey.get());
}

HRESULT CopyKeyPairTree(const char* sourceSubKey, const char* targetSubKey, unsigned flags) {
    const UniqueKeyPair source{OpenKeyPair(sourceSubKey, flags & (kPairUserOnly | kPairFillFromMachine))};
    if (!source) return SYS_S_NOSOURCE;
    const KeyPair& from = *source.get();
    // A copy into its own sub key would meet its copies again below the target, without end.
    if (from.userKey && LiesBelow(targetSubKey, sourceSubKey)) return E_FAIL;
    const UniqueKeyPair target{OpenKeyPair(targetSubKey, kPairCreate | kPairUserOnly)};
    if (!target) return E_FAIL;
    return CopyKeyTree((from.userKey ? from.userKey : from.machineKey).get(), target.get()->userKey.get());
}

}  // namespace syslayer
