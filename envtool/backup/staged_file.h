// No file of the backup is ever written in place. Its next version is written beside it, flushed, and
// renamed over it, so that a failure or a kill at any moment leaves the earlier version or the new one.
#pragma once

#include <string>

namespace envtool {

/// The staging name is fixed, so the next run clears away what a killed one left. No file of the backup
/// may have it.
inline constexpr char kStagingName[] = "~RIVO26.TMP";

class StagedFile {
public:
    explicit StagedFile(std::string target, const char* stagingName = kStagingName);
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    /// Deletes what was not committed.
    ~StagedFile();

    /// Where to write. The file must be closed again before Commit.
    const std::string& Path() const { return path_; }
    /// Starts the new version as a copy of `source`.
    bool CopyFrom(const std::string& source);
    /// Puts the new version in the target's place.
    bool Commit();

private:
    std::string target_;
    std::string path_;
};

/// Copies a file over `target`, which stays as it was on failure.
bool ReplaceWithCopy(const std::string& target, const std::string& source);

}  // namespace envtool
