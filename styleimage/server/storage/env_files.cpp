#include "styleimage/server/storage/env_files.h"

#include "standins/qvmisc32/qvmisc32.h"
#include "styleimage/server/lookup/product_folders.h"
#include "styleimage/server/lookup/product_names.h"

namespace styleimage::server {
namespace {

constexpr char kProductKey[] = "Rivo";
constexpr char kBackupKey[] = "Rivo\\Backup";
constexpr wchar_t kSuspendFolder[] = L"Suspend\\";
constexpr wchar_t kSuspendFile[] = L"RIVOSP.ENV";
constexpr int kNewestOldVersion = 25;
constexpr int kOldestVersion = 14;

}  // namespace

std::wstring UserEnvFilePath() {
    client::CStrHolder folder;
    GetProductDataFolder(folder);
    return folder.IsEmpty() ? L"" : std::wstring(folder.View()) + GetEnvFileName().Text();
}

std::wstring InitTablePath() {
    wchar_t folder[MAX_PATH];
    int count = 0;
    if (ReadInstallFolder(folder, count) == 0) return {};
    return std::wstring(folder) + L'\\' + GetInitTableFileName().Text();
}

std::wstring SuspendEnvFilePath(bool forWriting) {
    std::wstring folder = CFolderLibrary().DataFolder(kProductKey);
    if (folder.empty()) return {};
    folder += kSuspendFolder;
    if (forWriting) qvmisc::PrepareFolder(folder.c_str());
    return folder + kSuspendFile;
}

bool FindOldEnvFile(CFolderLibrary& folders, std::wstring& path) {
    const std::wstring backup = folders.DataFolder(kBackupKey);
    if (backup.empty()) return false;
    for (int version = kNewestOldVersion; version >= kOldestVersion; --version) {
        const std::wstring number = std::to_wstring(version);
        std::wstring candidate = backup + L"Rivo" + number + L"\\RIVO" + number + L".ENV";
        if (GetFileAttributesW(candidate.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
        path = std::move(candidate);
        return true;
    }
    return false;
}

bool IsPlainFile(const wchar_t* path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsInTempFolder(const wchar_t* path) {
    const std::wstring folder = TempFolderPath();
    return !folder.empty() && std::wstring_view(path).starts_with(folder);
}

std::wstring TempFolderPath() {
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(std::size(folder), folder);
    return {folder, length < std::size(folder) ? length : 0};
}

}  // namespace styleimage::server
