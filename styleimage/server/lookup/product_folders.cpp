#include "styleimage/server/lookup/product_folders.h"

#include "standins/qvmisc32/qvmisc32.h"
#include "styleimage/server/lookup/folder_library.h"
#include "styleimage/server/lookup/product_names.h"
#include "styleimage/server/lookup/reg_key_exchange.h"

namespace styleimage::server {
namespace {

constexpr char kSetupFolderKey[] = "SOFTWARE\\Corvantics\\Common\\SETUP\\Folder";
constexpr char kSharedUserFolderValue[] = "Qvlib32User";

bool ReadSetupFolder(const char* valueName, std::string& folder) {
    const CRegKeyExchange key(HKEY_LOCAL_MACHINE, kSetupFolderKey, CRegKeyExchange::Direction::Read);
    return key.ReadString(valueName, folder);
}

}  // namespace

int ReadInstallFolder(wchar_t (&folder)[MAX_PATH], int& count) {
    std::string recorded;
    ReadSetupFolder(GetSetupFolderValueName().c_str(), recorded);
    count = qvmisc::AnsiToUnicode(recorded.c_str(), qvmisc::kTerminated, folder, MAX_PATH, 0);
    return count > 0 ? count - 1 : 0;
}

bool ReadSharedUserFolder(std::string& folder) {
    std::string recorded;
    if (!ReadSetupFolder(kSharedUserFolderValue, recorded)) return false;
    folder = std::move(recorded);
    return true;
}

void GetProductDataFolder(client::CStrHolder& folder) {
    folder.AssignText(CFolderLibrary().DataFolder(GetSetupFolderValueName().c_str()).c_str());
}

}  // namespace styleimage::server
