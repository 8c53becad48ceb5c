#include "envtool/steps/diary_settings.h"

#include "envtool/backup/backup_ini.h"
#include "envtool/backup/scratch_key.h"
#include "syslayer/registry/key_tree.h"

namespace envtool {
namespace {

constexpr char kSection[] = "Ruruv";
constexpr char kDiaryKey[] = "\\USER\\Component\\Ruruv";
constexpr VersionRange kUserVersions{25, 10};
constexpr VersionRange kMachineVersions{10, 8};
constexpr DWORD kSourceBufferSize = 16;

}  // namespace

bool CopyDiaryKeyToTemp(const SettingsSource& row) {
    const classlib::UniqueKey source = row.Open(kDiaryKey);
    return source && SUCCEEDED(syslayer::CopyKeyTree(source.get(), OpenScratchKey().get()));
}

int SaveDiarySettings() {
    for (const SettingsSource& row : SettingsSources(kUserVersions, kMachineVersions)) {
        // Each row starts afresh: a copy that failed part way must not mix with the next.
        const ScratchKeyUse scratch;
        if (CopyDiaryKeyToTemp(row)) {
            SaveScratchKey(scratch, kSection, row.version, "RURUV" + std::to_string(row.version) + ".DAT");
            return 0;
        }
        // The user's newest diary is there but could not be read whole: an older one must not take the
        // place of a backup made of it.
        if (!row.Lacks(kDiaryKey) && HasSavedHive(kSection)) return 0;
    }
    return kNothingFound;
}

int RestoreDiarySettings() {
    const std::string source = ReadBackupIni(kSection, kSourceKey, kSourceBufferSize);
    return RestoreHive(kSection, VersionKey(kCurrentVersion) + kDiaryKey + source);
}

}  // namespace envtool
