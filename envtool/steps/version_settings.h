// The word processor's own settings: a fixed list of keys from the newest older version that has any of
// them, completed from its standard template and corrected for 26.0.
#pragma once

#include <span>

#include "classlib/win32.h"

namespace envtool {

/// 0 when a version was found, whether or not its hive could be written; else kNothingFound.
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

/// The number of sub keys copied. Those that the version lacks are created empty.
int CopyVersionKeysToTemp(const VersionRow& row);
bool CopyVersionValueToTemp(const ExtraValueRow& row);
HRESULT CopyRegValueAnyType(HKEY source, HKEY target, const char* name);

}  // namespace envtool
