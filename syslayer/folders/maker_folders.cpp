#include "syslayer/folders/maker_folders.h"

#include <shlobj.h>

#include <string>

#include "syslayer/folders/folder_tree.h"
#include "syslayer/registry/machine_key.h"
#include "syslayer/registry/profile_key.h"
#include "syslayer/text/narrow_string.h"

namespace syslayer {
namespace {

constexpr char kMakerFolder[] = "\\Corvantics";
constexpr char kBetaMakerFolder[] = "\\Corvantics.beta";
constexpr char kBetaAtom[] = "VIRA";
constexpr char kSetupFolderKey[] = "Common\\Setup\\Folder";

constexpr int kTempFallbacks[] = {
    CSIDL_LOCAL_APPDATA, CSIDL_APPDATA, CSIDL_PERSONAL, CSIDL_PROFILE, CSIDL_DESKTOPDIRECTORY, CSIDL_DESKTOP,
};

/// A beta release says so with an atom: to all programs, or within a process of its own.
bool IsBetaAnnounced() {
    return GlobalFindAtomA(kBetaAtom) != 0 || FindAtomA(kBetaAtom) != 0;
}

HRESULT Fail(HRESULT error, char* path) {
    *path = '\0';
    return error;
}

/// Appends the sub path, applies the flags and hands the result to the caller.
HRESULT Deliver(std::string folder, const char* subPath, char* path, unsigned flags) {
    if (subPath && *subPath) folder = JoinPath(folder, subPath);
    if (flags & kFolderBackslash) folder = JoinPath(folder, "");
    if (folder.size() >= MAX_PATH) return Fail(E_FAIL, path);
    StrCopy(path, folder.c_str());
    return flags & kFolderCreate ? MakeFolderTree(path) : S_OK;
}

template <typename Key>
HRESULT ReadFolderValue(const Key& key, const char* name, char* path, unsigned flags) {
    char text[MAX_PATH];
    DWORD size = sizeof text;
    const HRESULT found = key.QueryString(nullptr, name, text, &size);
    if (FAILED(found)) return Fail(found == kMoreData ? E_FAIL : found, path);
    const HRESULT delivered = Deliver({text, StrNLen(text, size)}, nullptr, path, flags & kFolderBackslash);
    return FAILED(delivered) ? delivered : found;
}

bool FindTempFolder(char (&folder)[MAX_PATH]) {
    const DWORD length = GetTempPathA(MAX_PATH, folder);
    if (length != 0 && length < MAX_PATH && FolderExists(folder)) return true;
    for (const int csidl : kTempFallbacks) {
        const HRESULT result = GetShellFolderPath(csidl, nullptr, folder, kFolderCreate | kFolderBackslash);
        if (SUCCEEDED(result) && FolderExists(folder)) return true;
    }
    return false;
}

HRESULT DeleteBetaFolder(int csidl, const char* subPath) {
    char path[MAX_PATH];
    const HRESULT found = GetShellFolderPath(csidl, subPath, path, kFolderBeta);
    return FAILED(found) ? found : DeleteFolderTree(path);
}

}  // namespace

const char* QueryMakerFolderName(unsigned flags) {
    if (flags & kFolderBeta) return kBetaMakerFolder;
    static const char* const choice = IsBetaAnnounced() ? kBetaMakerFolder : kMakerFolder;
    return choice;
}

HRESULT GetShellFolderPath(int csidl, const char* subPath, char* path, unsigned flags) {
    if (flags & kFolderCreate) csidl |= CSIDL_FLAG_CREATE;
    char special[MAX_PATH];
    const HRESULT found = SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, special);
    // The narrow call answers S_FALSE, and no path, for a folder that does not exist.
    if (found != S_OK) return Fail(FAILED(found) ? found : E_FAIL, path);
    return Deliver(std::string{special} + QueryMakerFolderName(flags), subPath, path, flags);
}

HRESULT GetAppDataFolder(const char* subPath, char* path, unsigned flags) {
    return GetShellFolderPath(CSIDL_APPDATA, subPath, path, flags);
}

HRESULT GetLocalAppDataFolder(const char* subPath, char* path, unsigned flags) {
    return GetShellFolderPath(CSIDL_LOCAL_APPDATA, subPath, path, flags);
}

HRESULT GetCommonAppDataFolder(const char* subPath, char* path, unsigned flags) {
    return GetShellFolderPath(CSIDL_COMMON_APPDATA, subPath, path, flags);
}

HRESULT GetCommonProfileFolder(const char* subPath, char* path, unsigned flags) {
    char profile[MAX_PATH];
    if (SUCCEEDED(ReadSetupFolderValue("CommonProfile", profile, 0)))
        return Deliver(profile, subPath, path, flags);
    return GetCommonAppDataFolder(JoinPath("USER", subPath ? subPath : "").c_str(), path, flags);
}

HRESULT ReadSetupFolderValue(const char* name, char* path, unsigned flags) {
    CMachineKey key;
    return SUCCEEDED(key.Open(kSetupFolderKey)) ? ReadFolderValue(key, name, path, flags) : E_FAIL;
}

HRESULT ReadSetupFolderValueUser(const char* name, char* path, unsigned flags) {
    CProfileKey key;
    return SUCCEEDED(key.Open(kSetupFolderKey, kPairRead)) ? ReadFolderValue(key, name, path, flags) : E_FAIL;
}

HRESULT WriteSetupFolderValue(const char* name, const char* path) {
    CProfileKey key;
    return SUCCEEDED(key.Open(kSetupFolderKey, kPairCreate)) ? key.SetString(nullptr, name, path) : E_FAIL;
}

HRESULT DeleteBetaProfileFolders(const char* subPath) {
    DeleteBetaFolder(CSIDL_APPDATA, subPath);
    return DeleteBetaFolder(CSIDL_LOCAL_APPDATA, subPath);
}

DWORD GetTempFolder(DWORD size, char* path) {
    char folder[MAX_PATH];
    if (!FindTempFolder(folder)) return 0;
    const DWORD length = StrLen(folder);
    if (path && size > length) StrCopy(path, folder);
    return length;
}

UINT GetSystemWindowsFolder(char* buffer, UINT size) {
    auto* const shared = classlib::FindExport<decltype(GetSystemWindowsDirectoryA)>(
        GetModuleHandleA("kernel32.dll"), "GetSystemWindowsDirectoryA");
    return shared ? shared(buffer, size) : GetWindowsDirectoryA(buffer, size);
}

}  // namespace syslayer
