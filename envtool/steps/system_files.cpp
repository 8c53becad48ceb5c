#include "envtool/steps/system_files.h"

#include <vector>

#include "classlib/system_text.h"
#include "engine/values/streams/value_dump.h"
#include "engine/values/streams/value_stream.h"
#include "envtool/backup/backup_folder.h"
#include "envtool/backup/backup_ini.h"
#include "envtool/backup/scratch_key.h"
#include "envtool/records/record_items.h"
#include "envtool/steps/path_expansion.h"
#include "envtool/support/attempt.h"
#include "envtool/templates/template_migrator.h"

namespace envtool {
namespace {

constexpr char kListKey[] = "\\USER\\System\\General\\File";
constexpr VersionRange kUserVersions{25, 9};
constexpr VersionRange kMachineVersions{9, 9};

constexpr char kEnvSection[] = "ENV";
constexpr VersionRange kEnvFileVersions{25, 14};

std::string EnvFilePath(int version) {
    return AppDataFolder(VersionName(version), false) + VersionName(version) + ".ENV";
}

bool ReadList(const SettingsSource& row, engine::ValueRecord& list) {
    const classlib::UniqueKey key = row.Open(kListKey);
    DWORD size = 0;
    if (FAILED(syslayer::QueryRegBinary(key.get(), kWholeValueName, nullptr, &size)) || size == 0)
        return false;
    std::vector<BYTE> bytes(size);
    if (FAILED(syslayer::QueryRegBinary(key.get(), kWholeValueName, bytes.data(), &size))) return false;
    engine::DeserializeValue(list, bytes.data(), size);
    return true;
}

std::string ListedPath(const wchar_t* listed) {
    wchar_t expanded[MAX_PATH];
    return classlib::ToSystemText(ExpandFilePath(expanded, MAX_PATH, listed) != 0 ? expanded : listed);
}

}  // namespace

int SaveSystemFiles() {
    for (const SettingsSource& row : SettingsSources(kUserVersions, kMachineVersions)) {
        if (BackupListedSystemFiles(row) == 0) continue;
        CTemplateMigrator migrator;
        if (IsTemplateMigrationNeeded(row.version) && migrator.Open(row.version))
            migrator.MigrateToolBoxMenu();
        return 0;
    }
    return kNothingFound;
}

int SaveEnvFiles() {
    for (int version = kEnvFileVersions.newest; version >= kEnvFileVersions.oldest; --version) {
        if (BackupEnvFile(version, kEnvSection, EnvFilePath(version))) break;
    }
    return 0;
}

int BackupListedSystemFiles(const SettingsSource& row) {
    engine::ValueHolder list;
    return Attempt([&] { return ReadList(row, list); }) ? CopyListedFiles(row, list) : 0;
}

int CopyListedFiles(const SettingsSource& row, const engine::ValueRecord& list) {
    engine::DumpValue(&list);
    const engine::AssocArrayValue* files = ItemsOf(list);
    if (!files) return 0;

    FileCopies copies{row.version};
    copies.ClaimName(EnvFilePath(row.version));  // Its copy goes into the same folder later.
    int copied = 0;
    for (const engine::AssocEntry* entry = files->first; entry; entry = entry->next) {
        if (!entry->KeyText() || !entry->value.Is(engine::TypeCode::String)) continue;
        const std::string role = classlib::ToSystemText(entry->KeyText()->Units());
        if (BackupSystemFile(copies, role.c_str(), ListedPath(entry->value.string->Units()))) ++copied;
    }
    return copied;
}

bool BackupSystemFile(FileCopies& copies, const char* section, const std::string& path) {
    const auto name = copies.Copy(path);
    if (name) RecordSystemFileInIni(copies.Version(), section, *name, path);
    return name.has_value();
}

bool BackupEnvFile(int version, const char* section, const std::string& path) {
    const auto name = FileCopies{version}.Copy(path);
    if (name) RecordFileInIni(section, *name, path);
    return name.has_value();
}

void RecordSystemFileInIni(int version, const char* section, const std::string& fileName,
                           const std::string& path) {
    WriteBackupIni(kSystemSection,
                   {{kSourceKey, std::to_string(version)}, {kFolderKey, VersionName(version)}});
    RecordFileInIni(section, fileName, path);
}

void RecordFileInIni(const char* section, const std::string& fileName, const std::string& path) {
    WriteBackupIni(section, {{kFilenameKey, fileName}, {kOriginalKey, path}});
}

}  // namespace envtool
