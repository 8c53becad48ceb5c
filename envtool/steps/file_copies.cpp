#include "envtool/steps/file_copies.h"

#include <algorithm>

#include "classlib/system_text.h"
#include "envtool/backup/backup_folder.h"
#include "envtool/backup/staged_file.h"
#include "envtool/support/file_names.h"
#include "envtool/support/product_names.h"
#include "syslayer/folders/folder_tree.h"
#include "syslayer/network/unc_path.h"
#include "syslayer/text/code_page.h"

namespace envtool {
namespace {

/// As the file system compares names, which ignores the case of full-width letters too.
bool SameFileName(const std::string& a, const std::string& b) {
    return CompareStringOrdinal(classlib::FromSystemText(a).c_str(), syslayer::kTerminated,
                                classlib::FromSystemText(b).c_str(), syslayer::kTerminated,
                                TRUE) == CSTR_EQUAL;
}

std::string NumberedName(std::string name, int number) {
    if (number == 1) return name;
    return name.insert(std::min(syslayer::FindLastChar(name, '.'), name.size()),
                       "_" + std::to_string(number));
}

}  // namespace

FileCopies::FileCopies(int version) : version_(version), claims_{{kStagingName, {}}} {}

std::string FileCopies::ClaimName(const std::string& path) {
    for (int number = 1;; ++number) {
        const std::string name = NumberedName(std::string{FileNameOf(path)}, number);
        const auto claim = std::ranges::find_if(
            claims_, [&](const Claim& earlier) { return SameFileName(earlier.name, name); });
        if (claim == claims_.end()) return claims_.emplace_back(name, path).name;
        if (!claim->path.empty() && syslayer::SamePath(claim->path.c_str(), path.c_str())) return name;
    }
}

std::optional<std::string> FileCopies::Copy(const std::string& path) {
    if (path.size() >= MAX_PATH || !PathExists(path) || syslayer::FolderExists(path.c_str()))
        return std::nullopt;
    const std::string name = ClaimName(path);
    if (!ReplaceWithCopy(GetSystemFileBackupPath(version_, name), path)) return std::nullopt;
    return name;
}

std::string GetSystemFileBackupPath(int version, const std::string& fileName) {
    return BackupFolder(VersionName(version)) + fileName;
}

}  // namespace envtool
