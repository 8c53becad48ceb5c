// The registry steps work on a copy in the scratch key, HKEY_CURRENT_USER\Software\Corvantics\Rivo\Temp.
// Saving gathers and corrects the settings there, so the older version's own keys are only read.
// Restoring loads the hive there first, so a damaged one changes nothing under 26.0.
#pragma once

#include <string>

#include "classlib/owners.h"

namespace envtool {

/// The scratch key's path below the maker's key, as key pairs take it.
inline constexpr char kScratchPairPath[] = "Rivo\\Temp";

/// What a step answers when it finds nothing to work on.
inline constexpr int kNothingFound = 1;

/// The scratch key, or the key at `subPath` ("\USER\...") in it; created when missing.
classlib::UniqueKey OpenScratchKey(const std::string& subPath = {});

/// One step's use of the scratch key: empty at the start, whatever a killed run left, and gone at the end.
class ScratchKeyUse {
public:
    ScratchKeyUse() { Clear(); }
    ScratchKeyUse(const ScratchKeyUse&) = delete;
    ScratchKeyUse& operator=(const ScratchKeyUse&) = delete;
    ~ScratchKeyUse() { Clear(); }

    /// Empty when the key could not be cleared, since it then holds more than this step put there.
    classlib::UniqueKey Open() const { return cleared_ ? OpenScratchKey() : classlib::UniqueKey{}; }
    void Clear();

private:
    bool cleared_ = false;
};

/// Saves the scratch key as `hiveName` in the backup folder, and then records it in `section` of the INI.
/// On failure both stay as they were.
void SaveScratchKey(const ScratchKeyUse& scratch, const char* section, int version,
                    const std::string& hiveName);

/// True when `section` of the INI names a hive, and the backup holds it.
bool HasSavedHive(const char* section);

/// Copies the hive that `section` of the INI names on top of the user's key `targetPath`.
/// kNothingFound without such a hive, else the result of loading and copying.
int RestoreHive(const char* section, const std::string& targetPath);

}  // namespace envtool
