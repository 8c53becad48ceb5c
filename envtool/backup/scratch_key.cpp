#include "envtool/backup/scratch_key.h"

#include "envtool/backup/backup_folder.h"
#include "envtool/backup/backup_ini.h"
#include "envtool/backup/staged_file.h"
#include "envtool/support/file_names.h"
#include "envtool/support/system_calls.h"
#include "syslayer/hive/hive_reader.h"
#include "syslayer/hive/hive_writer.h"
#include "syslayer/registry/key_tree.h"

namespace envtool {
namespace {

using classlib::UniqueHandle;
using classlib::UniqueKey;

constexpr char kScratchKey[] = "Software\\Corvantics\\Rivo\\Temp";

UniqueKey CreateUserKey(const std::string& path) {
    return UniqueKey{syslayer::OpenRegKey(HKEY_CURRENT_USER, path.c_str(), syslayer::kOpenCreate)};
}

bool WriteHive(const std::string& path, HKEY key) {
    const UniqueHandle file{
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
    return file && SUCCEEDED(syslayer::SaveKeyTree(file.get(), key, nullptr));
}

/// Empty when the section names no hive.
std::string SavedHivePath(const char* section) {
    const std::string name = ReadBackupIniName(section, kHiveKey, MAX_PATH);
    return name.empty() ? name : BackupFolder() + name;
}

}  // namespace

UniqueKey OpenScratchKey(const std::string& subPath) {
    return CreateUserKey(kScratchKey + subPath);
}

void ScratchKeyUse::Clear() {
    cleared_ = SUCCEEDED(syslayer::DeleteRegKeyTree(HKEY_CURRENT_USER, kScratchKey));
}

void SaveScratchKey(const ScratchKeyUse& scratch, const char* section, int version,
                    const std::string& hiveName) {
    StagedFile hive{BackupFolder() + hiveName};
    if (!WriteHive(hive.Path(), scratch.Open().get()) || !hive.Commit()) return;
    WriteBackupIni(section, {{kSourceKey, std::to_string(version)}, {kHiveKey, hiveName}});
}

bool HasSavedHive(const char* section) {
    return PathExists(SavedHivePath(section));
}

int RestoreHive(const char* section, const std::string& targetPath) {
    const UniqueHandle file = OpenForReading(SavedHivePath(section), FILE_SHARE_READ);
    if (!file) return kNothingFound;

    const ScratchKeyUse scratch;
    const UniqueKey loaded = scratch.Open();
    if (!loaded || FAILED(syslayer::LoadKeyTree(file.get(), loaded.get()))) return E_FAIL;
    return syslayer::CopyKeyTree(loaded.get(), CreateUserKey(targetPath).get());
}

}  // namespace envtool
