// The backup INI says what the backup holds. An entry is written only once its file is safely in place,
// and entries of earlier runs stay. The system rewrites an INI in place for every entry, so entries go
// into a staged copy, which replaces the INI in one step.
#pragma once

#include <initializer_list>
#include <string>

#include "classlib/win32.h"

namespace envtool {

inline constexpr char kSourceKey[] = "Source";
inline constexpr char kHiveKey[] = "Hive";
inline constexpr char kSystemSection[] = "System";
inline constexpr char kFolderKey[] = "Folder";
inline constexpr char kFilenameKey[] = "Filename";
inline constexpr char kOriginalKey[] = "Original";

/// "RIVO26.INI" in the backup folder; the bare name when that cannot be told.
const char* GetBackupIniPath();
/// The same below the common application data.
const char* GetCommonBackupIniPath();

/// While an update lives, the entries written are held back, though readers here see them. They appear
/// together when the outermost update ends, or not at all if one of them could not be written.
class BackupIniUpdate {
public:
    BackupIniUpdate();
    BackupIniUpdate(const BackupIniUpdate&) = delete;
    BackupIniUpdate& operator=(const BackupIniUpdate&) = delete;
    ~BackupIniUpdate();
};

struct IniEntry {
    const char* key;
    std::string text;
};

void WriteBackupIni(const char* section, std::initializer_list<IniEntry> entries);

/// Empty when the entry is missing.
std::string ReadBackupIni(const char* section, const char* key, DWORD bufferSize);
/// For an entry that names a file or folder of the backup: anything but a plain name counts as empty.
std::string ReadBackupIniName(const char* section, const char* key, DWORD bufferSize);

}  // namespace envtool
