// The word processor's own settings: a fixed list of keys from the newest older version that has any of
// them, completed from its standard template and corrected for 26.0.
#pragma once

#include <span>

#include "classlib/win32.h"

namespace envtool {

/// 0 when a version was found, whether or not its hive could be written; else kNothingFound. Settings that
/// could be read only in part are saved when there is no earlier backup, and never take the place of one.
int SaveVersionSettings();
/// Copies the saved settings on top of those of 26.0. See RestoreHive.
int RestoreVersionSettings();

struct VersionRow {
    int version;
    std::span<const char* const> subKeys;
};

/// A single value that is saved from a key which otherwise is not.
struct ExtraValueRow {
    int version;
    const char* subKey;
    const char* name;
};

struct CopiedKeys {
    int count = 0;
    bool complete = true;  ///< False when a key that the version has could not be copied whole.
};

/// Sub keys that the version lacks are created empty.
CopiedKeys CopyVersionKeysToTemp(const VersionRow& row);
bool CopyVersionValueToTemp(const ExtraValueRow& row);
HRESULT CopyRegValueAnyType(HKEY source, HKEY target, const char* name);

}  // namespace envtool
