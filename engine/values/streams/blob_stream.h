// The IStream through which an object saves itself into, or loads itself from, its blob in a value stream.
// It covers exactly the blob and cannot grow. The object may hold on to the interface, but the blob is
// there only while the BlobStream is: afterwards the stream is empty.
#pragma once

#include <cstdint>
#include <span>

#include "classlib/win32.h"

namespace engine {

class BlobStream {
public:
    /// For writing only.
    explicit BlobStream(std::span<std::uint8_t> blob);
    /// For reading only.
    explicit BlobStream(std::span<const std::uint8_t> blob);

    BlobStream(const BlobStream&) = delete;
    BlobStream& operator=(const BlobStream&) = delete;
    ~BlobStream();

    IStream* Interface() const;

private:
    class Stream;

    Stream* stream_;
};

}  // namespace engine
