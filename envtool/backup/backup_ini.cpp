#include "envtool/backup/backup_ini.h"

#include <optional>

#include "envtool/backup/backup_folder.h"
#include "envtool/backup/staged_file.h"
#include "envtool/support/file_names.h"
#include "envtool/support/ini_text.h"
#include "syslayer/folders/folder_tree.h"
#include "syslayer/folders/maker_folders.h"

namespace envtool {
namespace {

constexpr char kIniName[] = "RIVO26.INI";
constexpr char kStagedIniName[] = "~RIVO26.INI";

struct PendingUpdate {
    int depth = 0;
    std::optional<StagedFile> copy;  ///< Made by the first entry.
    bool intact = false;
} pending;

/// The file that the system's INI functions mean by the path: they look for a bare name in the Windows
/// folder.
std::string IniFile() {
    const std::string path = GetBackupIniPath();
    char windows[MAX_PATH];
    return path == kIniName && GetWindowsDirectoryA(windows, MAX_PATH) ? syslayer::JoinPath(windows, path)
                                                                       : path;
}

void Stage() {
    const std::string ini = IniFile();
    StagedFile& copy = pending.copy.emplace(ini, kStagedIniName);
    pending.intact = !PathExists(ini) || copy.CopyFrom(ini);
}

std::string CommonBackupFolder() {
    char folder[MAX_PATH];
    syslayer::GetCommonAppDataFolder(kBackupSubPath, folder,
                                     syslayer::kFolderCreate | syslayer::kFolderBackslash);
    return folder;
}

}  // namespace

const char* GetBackupIniPath() {
    static const std::string path = BackupFolder() + kIniName;
    return path.c_str();
}

const char* GetCommonBackupIniPath() {
    static const std::string path = CommonBackupFolder() + kIniName;
    return path.c_str();
}

BackupIniUpdate::BackupIniUpdate() {
    ++pending.depth;
}

BackupIniUpdate::~BackupIniUpdate() {
    if (--pending.depth > 0 || !pending.copy) return;
    if (pending.intact) pending.copy->Commit();
    pending.copy.reset();
}

void WriteBackupIni(const char* section, std::initializer_list<IniEntry> entries) {
    const BackupIniUpdate update;
    if (!pending.copy) Stage();
    for (const auto& [key, text] : entries) {
        pending.intact = pending.intact &&
                         WritePrivateProfileStringA(section, key, text.c_str(), pending.copy->Path().c_str());
    }
}

std::string ReadBackupIni(const char* section, const char* key, DWORD bufferSize) {
    return ReadIniText(pending.copy ? pending.copy->Path() : IniFile(), section, key, bufferSize);
}

std::string ReadBackupIniName(const char* section, const char* key, DWORD bufferSize) {
    const std::string name = ReadBackupIni(section, key, bufferSize);
    return IsPlainFileName(name) ? name : std::string{};
}

}  // namespace envtool
