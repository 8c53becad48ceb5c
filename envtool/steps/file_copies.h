// The copies of one version's files, which share one folder of the backup. Files from different folders
// may have one name; each still gets a copy of its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace envtool {

class FileCopies {
public:
    /// The name under which copies are staged is taken from the start.
    explicit FileCopies(int version);

    int Version() const { return version_; }

    /// The name of the copy of `path`: its own, or "name_2.ext" and so on when another file or the staging
    /// has that.
    std::string ClaimName(const std::string& path);

    /// Copies a file and answers the copy's name; nothing when it is missing or cannot be copied.
    std::optional<std::string> Copy(const std::string& path);

private:
    struct Claim {
        std::string name;
        std::string path;  ///< Empty for the staging name.
    };

    int version_;
    std::vector<Claim> claims_;
};

/// The path of a copy. Its folder is created when missing.
std::string GetSystemFileBackupPath(int version, const std::string& fileName);

}  // namespace envtool
