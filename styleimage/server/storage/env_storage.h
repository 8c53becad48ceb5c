// One of the word processor's environment files, opened on a temporary copy that is deleted when the storage
// is closed. The file itself is only ever read, so nothing that the server or a control does can reach it.
#pragma once

#include <string>

#include "classlib/com_ptr.h"

namespace styleimage::server {

using StoragePtr = classlib::ComPtr<IStorage>;
using StreamPtr = classlib::ComPtr<IStream>;

enum class EnvOpenMode { ReadOnly = 1, ReadWrite = 2 };
enum class EnvFileKind { User, InitTable, Suspend, NewestOld };

class CEnvStorage {
public:
    CEnvStorage() = default;
    CEnvStorage(const CEnvStorage&) = delete;
    CEnvStorage& operator=(const CEnvStorage&) = delete;
    ~CEnvStorage() { Close(); }

    /// For writing, a file that is missing or no compound file gives an empty storage, whereas one that
    /// exists and cannot be copied is a failure. The storage also stays closed when it is not known where the
    /// file would be: that answers S_OK for the initial table and S_FALSE for the others.
    HRESULT OpenEnvironmentStorage(EnvOpenMode mode, EnvFileKind kind);
    void Close() noexcept;
    bool IsOpen() const { return static_cast<bool>(storage_); }

    // While the storage is closed, these answer STG_E_FILENOTFOUND.

    HRESULT OpenSubStorage(const wchar_t* name, StoragePtr& subStorage, bool writable) const;
    HRESULT OpenOrCreateSubStorage(const wchar_t* name, StoragePtr& subStorage) const;
    HRESULT OpenStreamReadOnly(const wchar_t* name, StreamPtr& stream) const;
    HRESULT OpenOrCreateStream(const wchar_t* name, StreamPtr& stream) const;
    HRESULT DestroyElement(const wchar_t* name) const;

private:
    HRESULT OpenTempCopy();
    HRESULT OpenTempCopyReadOnly();
    HRESULT MakeTempCopy();
    void DeleteTempCopy() noexcept;

    StoragePtr storage_;
    std::wstring sourcePath_;
    std::wstring copyPath_;
};

}  // namespace styleimage::server
