#include "styleimage/server/storage/env_storage.h"

#include "classlib/exception.h"
#include "styleimage/server/storage/env_files.h"

namespace styleimage::server {
namespace {

constexpr wchar_t kCopyPrefix[] = L"vsk";
constexpr DWORD kReadOnly = STGM_SHARE_EXCLUSIVE | STGM_READ;
constexpr DWORD kReadWrite = STGM_SHARE_EXCLUSIVE | STGM_READWRITE;

HRESULT LastFailure() {
    const DWORD error = GetLastError();
    return error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error);
}

/// A file that cannot be reached, for want of a right or of the network, may well be there.
bool IsKnownMissing(const std::wstring& path) {
    if (path.empty() || path.size() >= MAX_PATH) return true;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return attributes & FILE_ATTRIBUTE_DIRECTORY;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace

HRESULT CEnvStorage::OpenEnvironmentStorage(EnvOpenMode mode, EnvFileKind kind) {
    Close();
    const bool writable = mode != EnvOpenMode::ReadOnly;
    switch (kind) {
        case EnvFileKind::User:
            sourcePath_ = UserEnvFilePath();
            if (sourcePath_.empty()) return S_FALSE;
            break;
        case EnvFileKind::InitTable:
            sourcePath_ = InitTablePath();
            if (sourcePath_.empty()) return S_OK;
            break;
        case EnvFileKind::Suspend:
            sourcePath_ = SuspendEnvFilePath(writable);
            if (sourcePath_.empty()) return S_FALSE;
            break;
        case EnvFileKind::NewestOld:
            if (CFolderLibrary folders; !FindOldEnvFile(folders, sourcePath_)) return S_FALSE;
            break;
        default: return S_FALSE;
    }
    const HRESULT opened = writable ? OpenTempCopy() : OpenTempCopyReadOnly();
    if (FAILED(opened)) Close();
    return opened;
}

void CEnvStorage::Close() noexcept {
    storage_.reset();
    DeleteTempCopy();
}

HRESULT CEnvStorage::OpenSubStorage(const wchar_t* name, StoragePtr& subStorage, bool writable) const {
    if (!storage_) return STG_E_FILENOTFOUND;
    return storage_->OpenStorage(name, nullptr, writable ? kReadWrite : kReadOnly, nullptr, 0,
                                 subStorage.put());
}

HRESULT CEnvStorage::OpenOrCreateSubStorage(const wchar_t* name, StoragePtr& subStorage) const {
    const HRESULT opened = OpenSubStorage(name, subStorage, true);
    if (!storage_ || opened != STG_E_FILENOTFOUND) return opened;
    return storage_->CreateStorage(name, kReadWrite, 0, 0, subStorage.put());
}

HRESULT CEnvStorage::OpenStreamReadOnly(const wchar_t* name, StreamPtr& stream) const {
    return storage_ ? storage_->OpenStream(name, nullptr, kReadOnly, 0, stream.put()) : STG_E_FILENOTFOUND;
}

HRESULT CEnvStorage::OpenOrCreateStream(const wchar_t* name, StreamPtr& stream) const {
    if (!storage_) return STG_E_FILENOTFOUND;
    const HRESULT opened = storage_->OpenStream(name, nullptr, kReadWrite, 0, stream.put());
    return opened == STG_E_FILENOTFOUND ? storage_->CreateStream(name, kReadWrite, 0, 0, stream.put())
                                        : opened;
}

HRESULT CEnvStorage::DestroyElement(const wchar_t* name) const {
    return storage_ ? storage_->DestroyElement(name) : STG_E_FILENOTFOUND;
}

HRESULT CEnvStorage::OpenTempCopy() {
    if (const HRESULT copied = MakeTempCopy(); FAILED(copied)) return copied;
    const HRESULT opened = StgOpenStorage(copyPath_.c_str(), nullptr, kReadWrite, nullptr, 0, storage_.put());
    if (opened == S_OK || opened == STG_E_PATHNOTFOUND || opened == STG_E_LOCKVIOLATION) return opened;
    return StgCreateDocfile(copyPath_.c_str(), STGM_CREATE | kReadWrite, 0, storage_.put());
}

HRESULT CEnvStorage::OpenTempCopyReadOnly() {
    if (const HRESULT copied = MakeTempCopy(); FAILED(copied)) return copied;
    return StgOpenStorage(copyPath_.c_str(), nullptr, kReadOnly, nullptr, 0, storage_.put());
}

HRESULT CEnvStorage::MakeTempCopy() {
    DeleteTempCopy();
    wchar_t path[MAX_PATH];
    if (!GetTempFileNameW(TempFolderPath().c_str(), kCopyPrefix, 0, path)) return LastFailure();
    copyPath_ = path;
    if (IsKnownMissing(sourcePath_)) return S_OK;
    if (!CopyFileW(sourcePath_.c_str(), path, FALSE)) return LastFailure();
    // The copy of a read-only file would be read-only too, and could be neither changed nor deleted.
    SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL);
    return S_OK;
}

void CEnvStorage::DeleteTempCopy() noexcept {
    const std::wstring path = std::exchange(copyPath_, {});
    if (path.empty() || !IsPlainFile(path.c_str())) return;
    if (classlib::CatchAll(false, [&] { return IsInTempFolder(path.c_str()); })) DeleteFileW(path.c_str());
}

}  // namespace styleimage::server
