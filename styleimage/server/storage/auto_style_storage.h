// The user's auto-style sets: the sub storage "ATSTYL" of the environment file. A user who has none yet gets
// those of the word processor's initial table. The documents of all controls share the one open storage.
#pragma once

#include "styleimage/client/wrappers/document_wrap.h"
#include "styleimage/server/storage/env_storage.h"

namespace styleimage::server {

class CAutoStyleStorage {
public:
    /// Opens what is not open yet, in `environment` too, and makes the sets those of the document. S_FALSE,
    /// with no sets, when it is not known where the user's file is.
    HRESULT Attach(const client::CDocumentWrap& document, CEnvStorage& environment, void* extra = nullptr);
    void Release() { storage_.reset(); }

    IStorage* storage() const { return storage_.get(); }
    /// What the last call of Attach was given.
    void* extra() const { return extra_; }

private:
    HRESULT Open(CEnvStorage& environment);
    HRESULT CopyInitialSets(const CEnvStorage& table, const CEnvStorage& environment);

    StoragePtr storage_;
    void* extra_ = nullptr;
};

}  // namespace styleimage::server
