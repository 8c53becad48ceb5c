#include "envtool/steps/version_settings.h"

#include <optional>
#include <vector>

#include "envtool/backup/scratch_key.h"
#include "envtool/records/setting_record.h"
#include "envtool/steps/settings_source.h"
#include "envtool/support/product_names.h"
#include "envtool/templates/template_migrator.h"
#include "syslayer/registry/key_tree.h"
#include "syslayer/registry/reg_key.h"

namespace envtool {
namespace {

using classlib::UniqueKey;

constexpr char kSection[] = "Registory";  // Spelled so in every backup.

constexpr const char* kSubKeys[] = {
    "\\BC",
    "\\USER\\NewType",
    "\\USER\\System\\Pane",
    "\\USER\\System\\Document",
    "\\USER\\System\\General\\Operation",
    "\\USER\\Dialog2\\100",
    "\\USER\\Dialog2\\101",
    "\\USER\\Dialog2\\102",
    "\\USER\\Dialog2\\103",
    "\\USER\\Dialog2\\104",
    "\\USER\\Dialog2\\370",
    "\\USER\\Dialog2\\140",
    "\\USER\\Dialog2\\141",
    "\\USER\\Dialog2\\142",
    "\\USER\\Dialog2\\243",
    "\\USER\\Dialog2\\298",
    "\\USER\\Dialog2\\299",
    "\\USER\\Dialog2\\308",
};
// Version 21 brought the first two keys, version 14 the last three.
constexpr std::span<const char* const> kSince21 = kSubKeys;
constexpr auto kSince14 = kSince21.subspan(2);
constexpr auto kSince11 = kSince14.first(kSince14.size() - 3);

constexpr VersionRow kVersions[] = {
    {25, kSince21}, {24, kSince21}, {23, kSince21}, {22, kSince21}, {21, kSince21},
    {20, kSince14}, {19, kSince14}, {18, kSince14}, {17, kSince14}, {16, kSince14},
    {15, kSince14}, {14, kSince14}, {13, kSince11}, {12, kSince11}, {11, kSince11},
};

constexpr ExtraValueRow NewTypeModeOf(int version) {
    return {version, "\\USER\\System\\General", "NewTypeMode"};
}
constexpr ExtraValueRow kExtraValues[] = {
    NewTypeModeOf(25), NewTypeModeOf(24), NewTypeModeOf(23), NewTypeModeOf(22), NewTypeModeOf(21),
};

/// A setting that 26.0 wants otherwise. It is changed only where the user has it.
struct Correction {
    int upToVersion;
    SettingItem item;
    std::optional<std::int32_t> onlyFrom;
    std::int32_t value;
};

constexpr Correction kCorrections[] = {
    {25, {SettingRecord::Operation, "OutlineViewType"}, 1, 2},
    {15, {SettingRecord::Image, "PaperCenterAlign"}, std::nullopt, 1},
    {15, {SettingRecord::Print, "PaperCenterAlign"}, std::nullopt, 1},
    {18, {SettingRecord::Operation, "ScreenReadability"}, std::nullopt, 0x1040},
};

UniqueKey OpenVersionKey(int version, const char* subKey = "") {
    return SettingsSource{HKEY_CURRENT_USER, version}.Open(subKey);
}

void ImportTemplateSettings(int version) {
    CTemplateMigrator migrator;
    if (IsTemplateMigrationNeeded(version) && migrator.Open(version)) migrator.ApplySettings();
}

void CopyExtraValues(int version) {
    for (const ExtraValueRow& row : kExtraValues) {
        if (row.version == version) CopyVersionValueToTemp(row);
    }
}

void ApplyCorrections(int version) {
    CSettingRecord record;
    for (const auto& [upToVersion, item, onlyFrom, value] : kCorrections) {
        std::int32_t old = 0;
        if (version > upToVersion || !record.OpenForRead(item.record) || !record.GetInt(item.number, old))
            continue;
        if (!onlyFrom || old == *onlyFrom) record.SetInt(item.number, value);
    }
}

}  // namespace

CopiedKeys CopyVersionKeysToTemp(const VersionRow& row) {
    const SettingsSource version{HKEY_CURRENT_USER, row.version};
    CopiedKeys copied;
    if (version.Lacks("")) return copied;
    for (const char* subKey : row.subKeys) {
        const UniqueKey source = version.Open(subKey);
        const UniqueKey target = OpenScratchKey(subKey);
        if (SUCCEEDED(syslayer::CopyKeyTree(source.get(), target.get()))) {
            ++copied.count;
        } else if (!version.Lacks(subKey)) {
            copied.complete = false;
        }
    }
    return copied;
}

bool CopyVersionValueToTemp(const ExtraValueRow& row) {
    if (!OpenVersionKey(row.version)) return false;
    const UniqueKey source = OpenVersionKey(row.version, row.subKey);
    const UniqueKey target = OpenScratchKey(row.subKey);
    return SUCCEEDED(CopyRegValueAnyType(source.get(), target.get(), row.name));
}

HRESULT CopyRegValueAnyType(HKEY source, HKEY target, const char* name) {
    DWORD size = 0;
    DWORD type = REG_NONE;
    if (FAILED(syslayer::QueryRegValue(source, name, nullptr, &size, &type))) return E_FAIL;
    std::vector<BYTE> data(size + 1);  // The system looks at the byte behind a text.
    const bool copied = SUCCEEDED(syslayer::QueryRegValue(source, name, data.data(), &size, &type)) &&
                        SUCCEEDED(syslayer::SetRegValue(target, name, data.data(), size, type));
    return copied ? S_OK : E_FAIL;
}

int SaveVersionSettings() {
    ScratchKeyUse scratch;
    for (const VersionRow& row : kVersions) {
        const CopiedKeys copied = CopyVersionKeysToTemp(row);
        if (!copied.complete && HasSavedHive(kSection)) return 0;
        if (copied.count == 0) {
            if (!copied.complete) scratch.Clear();  // What it did copy must not mix with an older version.
            continue;
        }
        ImportTemplateSettings(row.version);
        CopyExtraValues(row.version);
        ApplyCorrections(row.version);
        SaveScratchKey(scratch, kSection, row.version, VersionName(row.version) + ".DAT");
        return 0;
    }
    return kNothingFound;
}

int RestoreVersionSettings() {
    return RestoreHive(kSection, VersionKey(kCurrentVersion));
}

}  // namespace envtool
