#include "envtool/backup/backup_folder.h"

#include "syslayer/folders/folder_tree.h"
#include "syslayer/folders/maker_folders.h"

namespace envtool {

std::string AppDataFolder(const std::string& subPath, bool create) {
    char path[MAX_PATH];
    syslayer::GetAppDataFolder(subPath.c_str(), path,
                               syslayer::kFolderBackslash | (create ? syslayer::kFolderCreate : 0));
    return path;
}

std::string BackupFolder() {
    return AppDataFolder(kBackupSubPath, true);
}

std::string BackupFolder(const std::string& subFolder) {
    return AppDataFolder(syslayer::JoinPath(kBackupSubPath, subFolder), true);
}

}  // namespace envtool
