#include "envtool/backup/staged_file.h"

#include "classlib/owners.h"
#include "envtool/support/file_names.h"
#include "syslayer/folders/folder_tree.h"

namespace envtool {
namespace {

bool FlushToDisk(const std::string& path) {
    const classlib::UniqueHandle file{
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    return file && FlushFileBuffers(file.get());
}

}  // namespace

StagedFile::StagedFile(std::string target, const char* stagingName)
    : target_(std::move(target)),
      path_(target_.substr(0, target_.size() - FileNameOf(target_).size()) + stagingName) {
    syslayer::DeleteFileForce(path_.c_str());
}

StagedFile::~StagedFile() {
    syslayer::DeleteFileForce(path_.c_str());
}

bool StagedFile::CopyFrom(const std::string& source) {
    // A read-only copy could be neither flushed now nor replaced by the next backup.
    return CopyFileA(source.c_str(), path_.c_str(), FALSE) &&
           SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
}

bool StagedFile::Commit() {
    return FlushToDisk(path_) &&
           MoveFileExA(path_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

bool ReplaceWithCopy(const std::string& target, const std::string& source) {
    StagedFile staged{target};
    return staged.CopyFrom(source) && staged.Commit();
}

}  // namespace envtool
