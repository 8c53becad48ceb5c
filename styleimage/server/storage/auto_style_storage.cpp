#include "styleimage/server/storage/auto_style_storage.h"

#include "styleimage/server/lookup/product_names.h"
#include "styleimage/server/lookup/reg_key_exchange.h"

namespace styleimage::server {
namespace {

constexpr wchar_t kAutoStyles[] = L"ATSTYL";
constexpr const char* kAutoStyleDialogs[] = {"298", "299", "308"};

/// What these dialogs remember is about sets that the user no longer has.
void ResetAutoStyleDialogs() {
    const CRegKeyExchange settings(HKEY_CURRENT_USER, GetDialogSettingsKey().c_str(),
                                   CRegKeyExchange::Direction::Write);
    for (const char* dialog : kAutoStyleDialogs) CRegKeyExchange::DeleteSubtree(settings.handle(), dialog);
}

}  // namespace

HRESULT CAutoStyleStorage::Attach(const client::CDocumentWrap& document, CEnvStorage& environment,
                                  void* extra) {
    extra_ = extra;
    if (!storage_) {
        if (const HRESULT opened = Open(environment); opened != S_OK) return opened;
    }
    document.SetAutoStyleStorage(storage_.get());
    return S_OK;
}

HRESULT CAutoStyleStorage::Open(CEnvStorage& environment) {
    if (!environment.IsOpen()) {
        const HRESULT opened = environment.OpenEnvironmentStorage(EnvOpenMode::ReadWrite, EnvFileKind::User);
        if (opened != S_OK) return opened;
    }
    const HRESULT found = environment.OpenSubStorage(kAutoStyles, storage_, true);
    if (SUCCEEDED(found)) return S_OK;

    CEnvStorage table;
    if (table.OpenEnvironmentStorage(EnvOpenMode::ReadOnly, EnvFileKind::InitTable) != S_OK) return found;
    if (const HRESULT copied = CopyInitialSets(table, environment); FAILED(copied)) return copied;
    ResetAutoStyleDialogs();
    return S_OK;
}

HRESULT CAutoStyleStorage::CopyInitialSets(const CEnvStorage& table, const CEnvStorage& environment) {
    StoragePtr initialSets;
    HRESULT status = table.OpenSubStorage(kAutoStyles, initialSets, false);
    if (SUCCEEDED(status)) status = environment.OpenOrCreateSubStorage(kAutoStyles, storage_);
    if (FAILED(status)) return status;
    status = initialSets->CopyTo(0, nullptr, nullptr, storage_.get());
    if (FAILED(status)) {
        // The next kind would take half a copy for the user's own sets.
        Release();
        environment.DestroyElement(kAutoStyles);
    }
    return status;
}

}  // namespace styleimage::server
