// Where an older version kept a group of settings. The oldest versions kept them for the whole machine.
#pragma once

#include <vector>

#include "classlib/owners.h"
#include "envtool/support/product_names.h"
#include "syslayer/registry/reg_key.h"

namespace envtool {

struct SettingsSource {
    HKEY root;
    int version;

    /// The key at `subPath` below the version's key, for reading; empty when it cannot be opened.
    classlib::UniqueKey Open(const char* subPath) const {
        return classlib::UniqueKey{
            syslayer::OpenRegKey(root, (VersionKey(version) + subPath).c_str(), syslayer::kOpenRead)};
    }

    /// True when that key is not there, as opposed to there and out of reach.
    bool Lacks(const char* subPath) const {
        classlib::UniqueKey key;
        return RegOpenKeyExA(root, (VersionKey(version) + subPath).c_str(), 0, KEY_READ, key.put()) ==
               ERROR_FILE_NOT_FOUND;
    }
};

struct VersionRange {
    int newest;
    int oldest;
};

/// The places to try, in order: the user's versions from the newest down, then the machine's.
inline std::vector<SettingsSource> SettingsSources(VersionRange user, VersionRange machine) {
    std::vector<SettingsSource> sources;
    for (int version = user.newest; version >= user.oldest; --version)
        sources.push_back({HKEY_CURRENT_USER, version});
    for (int version = machine.newest; version >= machine.oldest; --version)
        sources.push_back({HKEY_LOCAL_MACHINE, version});
    return sources;
}

}  // namespace envtool
