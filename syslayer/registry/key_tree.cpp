#include "syslayer/registry/key_tree.h"

#include "classlib/exception.h"
#include "syslayer/registry/key_contents.h"

namespace syslayer {
namespace {

using classlib::CatchAll;
using classlib::UniqueKey;

HRESULT DeleteTree(HKEY root, const char* subKey) {
    UniqueKey key;
    if (const LSTATUS status = RegOpenKeyExA(root, subKey, 0, kReadWriteAccess, key.put()))
        return DeletionResult(status);
    const auto info = QueryKeyInfo(key.get());
    if (!info) return E_FAIL;
    const NameTable names = GatherSubKeyNames(key.get(), *info);
    for (DWORD index = 0; index < names.count; ++index) {
        // An empty name would open this very key again.
        if (*names[index] != '\0') DeleteTree(key.get(), names[index]);
    }
    key.reset();
    return DeletionResult(RegDeleteKeyA(root, subKey));
}

HRESULT CopyValues(HKEY source, const KeyInfo& info, HKEY target) {
    return ForEachValue(source, info, [target](const RegValueView& value) {
        const HRESULT result =
            SetRegValue(target, value.name.data(), value.data.data(), value.data.size(), value.type);
        return SUCCEEDED(result) ? S_OK : E_FAIL;
    });
}

HRESULT CopyTree(HKEY source, HKEY target) {
    const auto info = QueryKeyInfo(source);
    if (!info || !target || CopyValues(source, *info, target) != S_OK) return E_FAIL;
    return ForEachSubKey(source, *info, [target](const char* name, HKEY sourceChild) {
        const UniqueKey targetChild{OpenRegKey(target, name, kOpenCreate)};
        return CopyTree(sourceChild, targetChild.get());
    });
}

}  // namespace

HRESULT DeleteRegKeyTree(HKEY root, const char* subKey) {
    return CatchAll(E_FAIL, [=] { return root && subKey ? DeleteTree(root, subKey) : E_FAIL; });
}

HRESULT CopyKeyValues(HKEY source, HKEY target) {
    const auto info = QueryKeyInfo(source);
    return CatchAll(E_FAIL, [&] { return info && target ? CopyValues(source, *info, target) : E_FAIL; });
}

HRESULT CopyKeyTree(HKEY source, HKEY target) {
    return CatchAll(E_FAIL, [=] { return CopyTree(source, target); });
}

}  // namespace syslayer
