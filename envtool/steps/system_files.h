// The user's files: those that the word processor lists in the registry (album, styles, menu, tool box,
// macros, keys) and its environment file. They are copied into the backup and recorded in its INI, where
// the word processor's setup finds them; this tool never restores them.
#pragma once

#include <string>

#include "engine/values/record/value_record.h"
#include "envtool/steps/file_copies.h"
#include "envtool/steps/settings_source.h"

namespace envtool {

/// Saves the files of the newest version whose list names any that exist. 0, or kNothingFound.
int SaveSystemFiles();
/// Saves the newest environment file. Always 0.
int SaveEnvFiles();

/// The number of files copied; 0 also for a list that cannot be read.
int BackupListedSystemFiles(const SettingsSource& row);
/// `list` is an associative array whose first entry maps each file's role to its path.
int CopyListedFiles(const SettingsSource& row, const engine::ValueRecord& list);

/// Copies a file and records it in the INI under `section`.
bool BackupSystemFile(FileCopies& copies, const char* section, const std::string& path);
bool BackupEnvFile(int version, const char* section, const std::string& path);

void RecordSystemFileInIni(int version, const char* section, const std::string& fileName,
                           const std::string& path);
void RecordFileInIni(const char* section, const std::string& fileName, const std::string& path);

}  // namespace envtool
