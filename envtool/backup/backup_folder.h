// Where the backup lies: "Rivo\Backup" in the maker's folder of the user's application data.
#pragma once

#include <string>

namespace envtool {

inline constexpr char kBackupSubPath[] = "Rivo\\Backup";

/// The maker's application data folder `subPath`, ending with a backslash; empty when it cannot be told.
std::string AppDataFolder(const std::string& subPath, bool create);

/// The backup folder, or a folder in it; created when missing.
std::string BackupFolder();
std::string BackupFolder(const std::string& subFolder);

}  // namespace envtool
