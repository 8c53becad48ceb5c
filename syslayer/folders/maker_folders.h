// Where the maker's files live: in a folder of the maker's name below one of the shell's special folders,
// or in a folder that the setup recorded in the registry. Every `path` is a buffer of MAX_PATH bytes; a
// result that does not fit gives E_FAIL and an empty path.
#pragma once

#include "syslayer/result_codes.h"

namespace syslayer {

inline constexpr unsigned kFolderCreate = 1;     ///< Create the folder and its missing parents.
inline constexpr unsigned kFolderBackslash = 2;  ///< End the result with a backslash.
inline constexpr unsigned kFolderBeta = 4;       ///< Use the folder name of the beta releases.

/// "\Corvantics" or "\Corvantics.beta". Without kFolderBeta, the first call decides for the whole process.
const char* QueryMakerFolderName(unsigned flags);

/// The special folder `csidl`, the maker's folder in it, and `subPath` (which may be null) in that.
HRESULT GetShellFolderPath(int csidl, const char* subPath, char* path, unsigned flags);
HRESULT GetAppDataFolder(const char* subPath, char* path, unsigned flags);
HRESULT GetLocalAppDataFolder(const char* subPath, char* path, unsigned flags);
HRESULT GetCommonAppDataFolder(const char* subPath, char* path, unsigned flags);
/// Below the setup folder "CommonProfile", or else below "USER" in the common application data.
HRESULT GetCommonProfileFolder(const char* subPath, char* path, unsigned flags);

/// A folder recorded for the machine. Without the setup key, `path` is left as it is.
HRESULT ReadSetupFolderValue(const char* name, char* path, unsigned flags);
/// The same, but a value of the user's comes first.
HRESULT ReadSetupFolderValueUser(const char* name, char* path, unsigned flags);
/// Records a folder for the user.
HRESULT WriteSetupFolderValue(const char* name, const char* path);

/// Deletes `subPath` from the beta releases' roaming and local application data.
HRESULT DeleteBetaProfileFolders(const char* subPath);

/// The length of the path of a temporary folder that exists, or 0. The path, which ends with a
/// backslash, is copied when `path` is given and `size` is greater than that length.
DWORD GetTempFolder(DWORD size, char* path);

/// The Windows folder that all sessions share; its length, or 0.
UINT GetSystemWindowsFolder(char* buffer, UINT size);

}  // namespace syslayer
