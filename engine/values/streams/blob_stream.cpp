#include "engine/values/streams/blob_stream.h"
#include "engine/values/objects/counted_object.h"

#include <algorithm>

namespace engine {

class BlobStream::Stream final : public IStream {
public:
    Stream(const std::uint8_t* source, std::uint8_t* target, std::uint32_t size)
        : source_(source), target_(target), size_(size) {}

    void Detach() { size_ = position_ = 0; }

    HRESULT __stdcall QueryInterface(REFIID id, void** found) override {
        const bool known = id == IID_IUnknown || id == IID_ISequentialStream || id == IID_IStream;
        return AnswerQuery(known ? this : nullptr, found);
    }

    ULONG __stdcall AddRef() override { return InterlockedIncrement(&references_); }

    ULONG __stdcall Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return left;
    }

    HRESULT __stdcall Read(void* buffer, ULONG wanted, ULONG* read) override {
        if (read) *read = 0;
        if (!source_) return STG_E_ACCESSDENIED;
        const std::uint32_t bytes = std::min<std::uint32_t>(wanted, size_ - position_);
        std::copy_n(source_ + position_, bytes, static_cast<std::uint8_t*>(buffer));
        return Advance(bytes, read);
    }

    HRESULT __stdcall Write(const void* data, ULONG bytes, ULONG* written) override {
        if (written) *written = 0;
        if (!target_) return STG_E_ACCESSDENIED;
        if (bytes > size_ - position_) return STG_E_MEDIUMFULL;
        std::copy_n(static_cast<const std::uint8_t*>(data), bytes, target_ + position_);
        return Advance(bytes, written);
    }

    HRESULT __stdcall Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* reached) override {
        if (origin > STREAM_SEEK_END) return STG_E_INVALIDFUNCTION;
        const std::int64_t from = origin == STREAM_SEEK_SET   ? 0
                                  : origin == STREAM_SEEK_CUR ? position_
                                                              : size_;
        if (move.QuadPart < -from || move.QuadPart > size_ - from) return STG_E_INVALIDFUNCTION;
        position_ = static_cast<std::uint32_t>(from + move.QuadPart);
        if (reached) reached->QuadPart = position_;
        return S_OK;
    }

    HRESULT __stdcall Stat(STATSTG* facts, DWORD) override {
        if (!facts) return STG_E_INVALIDPOINTER;
        *facts = {};
        facts->type = STGTY_STREAM;
        facts->cbSize.QuadPart = size_;
        facts->grfMode = target_ ? STGM_WRITE : STGM_READ;
        return S_OK;
    }

    HRESULT __stdcall SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    HRESULT __stdcall CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override {
        return E_NOTIMPL;
    }
    HRESULT __stdcall Commit(DWORD) override { return S_OK; }
    HRESULT __stdcall Revert() override { return E_NOTIMPL; }
    HRESULT __stdcall LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT __stdcall UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT __stdcall Clone(IStream**) override { return E_NOTIMPL; }

private:
    HRESULT Advance(std::uint32_t bytes, ULONG* reported) {
        position_ += bytes;
        if (reported) *reported = bytes;
        return S_OK;
    }

    const std::uint8_t* const source_;  ///< Null in a stream for writing.
    std::uint8_t* const target_;        ///< Null in a stream for reading.
    std::uint32_t size_;
    std::uint32_t position_ = 0;
    LONG references_ = 1;
};

BlobStream::BlobStream(std::span<std::uint8_t> blob)
    : stream_(new Stream(nullptr, blob.data(), blob.size())) {}

BlobStream::BlobStream(std::span<const std::uint8_t> blob)
    : stream_(new Stream(blob.data(), nullptr, blob.size())) {}

BlobStream::~BlobStream() {
    stream_->Detach();
    stream_->Release();
}

IStream* BlobStream::Interface() const {
    return stream_;
}

}  // namespace engine
