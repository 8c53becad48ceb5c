#include "envtool/templates/stream_extractor.h"

#include <algorithm>

#include "classlib/owners.h"
#include "envtool/support/attempt.h"
#include "envtool/support/file_names.h"
#include "syslayer/folders/folder_tree.h"
#include "syslayer/text/code_page.h"

namespace envtool {
namespace {

struct StreamHeader {
    DWORD payloadLength;
    BYTE unused[28];
};
static_assert(sizeof(StreamHeader) == 32);

/// Copies piece by piece, so that a false length costs no memory and fails where the stream ends.
bool CopyPayload(TemplateStream& stream, HANDLE file) {
    BYTE piece[16 * 1024];
    for (DWORD left = stream.PayloadLength(); left > 0;) {
        const DWORD size = std::min<DWORD>(left, sizeof piece);
        DWORD written = 0;
        if (!stream.Read(piece, size) || !WriteFile(file, piece, size, &written, nullptr) || written != size)
            return false;
        left -= size;
    }
    return FlushFileBuffers(file);
}

bool WritePayload(TemplateStream& stream, const std::string& path) {
    classlib::UniqueHandle file{CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                            CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr)};
    if (!file) return false;
    if (CopyPayload(stream, file.get())) return true;
    file.reset();
    DeleteFileA(path.c_str());
    return false;
}

}  // namespace

bool TemplateStream::Open(IStorage& storage, const wchar_t* name) {
    StreamHeader header;
    if (FAILED(storage.OpenStream(name, nullptr, kTemplateAccess, 0, stream_.put())) ||
        !Read(&header, sizeof header))
        return false;
    payloadLength_ = header.payloadLength;
    return true;
}

bool TemplateStream::Read(void* buffer, DWORD size) {
    ULONG read = 0;
    return SUCCEEDED(stream_->Read(buffer, size, &read)) && read == size;
}

bool CStreamExtractor::Attach(IStorage* storage, const std::string& folder) {
    if (!storage || !PathExists(folder)) return false;
    storage_ = storage;
    folder_ = folder;
    return true;
}

bool CStreamExtractor::ExtractStream(const wchar_t* name) {
    return Attempt([&] {
        TemplateStream stream;
        return storage_ && IsPlainFileName(syslayer::ToAnsi(name)) && stream.Open(*storage_, name) &&
               WritePayload(stream, PathOf(name));
    });
}

std::string CStreamExtractor::PathOf(const wchar_t* name) const {
    return syslayer::JoinPath(folder_, syslayer::ToAnsi(name));
}

}  // namespace envtool
