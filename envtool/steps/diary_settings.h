// The settings of the diary component: one key of the newest older version that has it. They are restored
// into a key that is named after that version, such as "Ruruv25", for the component to take over.
#pragma once

#include "envtool/steps/settings_source.h"

namespace envtool {

/// 0 when a diary key was found, whether or not its hive could be written; else kNothingFound. A diary
/// that cannot be copied whole gives way to an older one only when there is no earlier backup.
int SaveDiarySettings();
/// See RestoreHive.
int RestoreDiarySettings();

/// Copies the diary key's contents into the scratch key itself. False when it is missing or the copy fails.
bool CopyDiaryKeyToTemp(const SettingsSource& row);

}  // namespace envtool
