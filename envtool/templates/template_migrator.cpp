#include "envtool/templates/template_migrator.h"

#include <cstdint>

#include "classlib/scope_exit.h"
#include "envtool/backup/backup_folder.h"
#include "envtool/backup/backup_ini.h"
#include "envtool/backup/staged_file.h"
#include "envtool/support/attempt.h"
#include "envtool/support/file_names.h"
#include "envtool/support/ini_text.h"
#include "envtool/support/product_names.h"
#include "envtool/templates/document_import.h"
#include "envtool/templates/option_import.h"
#include "envtool/templates/stream_extractor.h"
#include "envtool/templates/view_import.h"
#include "syslayer/folders/folder_tree.h"
#include "syslayer/folders/maker_folders.h"
#include "syslayer/registry/reg_key.h"
#include "syslayer/text/code_page.h"
#include "syslayer/text/narrow_string.h"

namespace envtool {
namespace {

using syslayer::JoinPath;

constexpr int kFirstTemplateVersion = 13;
constexpr int kLastMigratedVersion = 20;
constexpr int kLastTemplateVersion = 25;

constexpr char kStandardTypeKey[] = "\\USER\\Dialog2\\460";
constexpr char kStandardTypeValue[] = "5";
constexpr DWORD kLongestStandardType = 511;
constexpr std::wstring_view kDefaultType = L"標準タイプ";

constexpr char kTemplateFile[] = "RivoMake\\標準タイプ.rmk";
constexpr char kProductName[] = "リヴォ";

struct TemplateInfo {
    char product[100];
    std::uint16_t version;
    BYTE unused[806];
};
static_assert(sizeof(TemplateInfo) == 908);

constexpr const wchar_t* kSettingStreams[] = {
    L"view.inf", L"option.inf", L"professional.inf", L"document.inf",    L"docstyle.bin",
    L"page.bin", L"renban.bin", L"footnote.bin",     L"renbanrefer.bin",
};

constexpr wchar_t kStackList[] = L"stacklist.inf";
// Keys of that list, and the names that their files get in the work folder.
constexpr char kToolBox[] = "TLX";
constexpr char kMenu[] = "MNU";

}  // namespace

bool IsTemplateMigrationNeeded(int version) {
    if (version < kFirstTemplateVersion || version > kLastMigratedVersion) return false;
    const std::string path = VersionKey(version) + kStandardTypeKey;
    const classlib::UniqueKey key{syslayer::OpenRegKey(HKEY_CURRENT_USER, path.c_str(), syslayer::kOpenRead)};
    wchar_t marked[kLongestStandardType] = {};  // Twice the bytes that are read, so it stays terminated.
    DWORD size = kLongestStandardType;
    if (FAILED(syslayer::QueryRegBinary(key.get(), kStandardTypeValue, marked, &size))) return false;
    const std::wstring_view type = marked + 1;
    return !type.empty() && type != kDefaultType;
}

bool CreateTemplateWorkFolder(std::string& path) {
    char temp[MAX_PATH];
    if (syslayer::GetTempFolder(MAX_PATH, temp) == 0) return false;
    path = JoinPath(temp, "RMakeBack");
    syslayer::DeleteFolderTree(path.c_str());
    return SUCCEEDED(syslayer::CreateFolderTree(path.c_str()));
}

bool CTemplateMigrator::LocateTemplate(int version) {
    if (version < kFirstTemplateVersion || version > kLastTemplateVersion) return false;
    return Attempt([&] {
        templatePath_ = AppDataFolder(VersionName(version), true) + kTemplateFile;
        return templatePath_.size() < MAX_PATH;
    });
}

bool CTemplateMigrator::CheckTemplateInfo(IStorage& storage, int version) {
    TemplateStream stream;
    TemplateInfo info;
    return stream.Open(storage, L"info.bin") && stream.Read(&info, sizeof info) &&
           syslayer::StrNCmp(info.product, kProductName, sizeof info.product) == 0 && info.version == version;
}

bool CTemplateMigrator::Open(int version) {
    if (!LocateTemplate(version)) return false;
    CloseStorage();
    const bool opened = Attempt([&] { return OpenStorages(version); });
    if (!opened) CloseStorage();
    return opened;
}

bool CTemplateMigrator::OpenStorages(int version) {
    const std::wstring path = syslayer::ToWide(templatePath_);
    return SUCCEEDED(StgOpenStorage(path.c_str(), nullptr, kTemplateAccess, nullptr, 0, file_.put())) &&
           SUCCEEDED(
               file_->OpenStorage(L"RMakeFile", nullptr, kTemplateAccess, nullptr, 0, streams_.put())) &&
           CheckTemplateInfo(*streams_, version);
}

void CTemplateMigrator::CloseStorage() {
    streams_.reset();
    file_.reset();
}

bool CTemplateMigrator::ExtractSettingStreams(const std::string& workFolder) {
    CStreamExtractor extractor;
    if (!extractor.Attach(streams_.get(), workFolder)) return false;
    for (const wchar_t* name : kSettingStreams) extractor.ExtractStream(name);
    return true;
}

bool CTemplateMigrator::ExtractStackFiles(const std::string& workFolder) {
    CStreamExtractor extractor;
    if (!extractor.Attach(streams_.get(), workFolder) || !extractor.ExtractStream(kStackList)) return false;
    for (const char* role : {kToolBox, kMenu}) {
        const std::wstring name =
            syslayer::ToWide(ReadIniText(extractor.PathOf(kStackList), "FileList", role, kIniFileName));
        if (extractor.ExtractStream(name.c_str())) {
            MoveFileA(extractor.PathOf(name.c_str()).c_str(), JoinPath(workFolder, role).c_str());
        }
    }
    return true;
}

bool CTemplateMigrator::ApplySettings() {
    return Attempt([this] {
        std::string work;
        if (!CreateTemplateWorkFolder(work) || !ExtractSettingStreams(work)) return false;
        if (!ApplyOptionInf(work) || !ApplyDocumentInf(work) || !ApplyViewInf(work)) return false;
        syslayer::DeleteFolderTree(work.c_str());
        return true;
    });
}

bool CTemplateMigrator::ApplyOptionInf(const std::string& workFolder) {
    const std::string file = JoinPath(workFolder, "option.inf");
    return PathExists(file) && ApplyOptionPage101(file) && ApplyOptionPage102(file) &&
           ApplyOptionPage103(file);
}

bool CTemplateMigrator::ApplyDocumentInf(const std::string& workFolder) {
    const auto importWhole = [&](const char* subKey, const char* file) {
        return ImportBinFileToKey(subKey, kWholeValueName, JoinPath(workFolder, file));
    };
    return ApplyDocumentValues(JoinPath(workFolder, "document.inf")) &&
           importWhole("Numbering", "renban.bin") && importWhole("NumberingRefer", "renbanrefer.bin") &&
           importWhole("Footnote", "footnote.bin") && importWhole("PageRefer", "page.bin") &&
           ImportDocStyleBin(JoinPath(workFolder, "docstyle.bin"));
}

bool CTemplateMigrator::MigrateToolBoxMenu() {
    return Attempt([this] {
        const std::string folder = ReadBackupIniName(kSystemSection, kFolderKey, MAX_PATH);
        const std::string toolBox = ReadBackupIniName("ToolBox", kFilenameKey, kIniFileName);
        const std::string menu = ReadBackupIniName("Menu", kFilenameKey, kIniFileName);
        std::string work;
        if (folder.empty() || toolBox.empty() || menu.empty() || !CreateTemplateWorkFolder(work))
            return false;

        const classlib::ScopeExit deleteWork{[&work] { syslayer::DeleteFolderTree(work.c_str()); }};
        const std::string copies = JoinPath(BackupFolder() + folder, "");
        return ExtractStackFiles(work) && ReplaceWithCopy(copies + toolBox, JoinPath(work, kToolBox)) &&
               ReplaceWithCopy(copies + menu, JoinPath(work, kMenu));
    });
}

}  // namespace envtool
