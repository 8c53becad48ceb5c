// Copies streams of a template into files. Each stream is a header, whose first word is the length of
// the payload, and that payload. The template is outside input: neither the names nor the lengths that
// it gives are trusted.
#pragma once

#include <string>

#include "classlib/com_ptr.h"

namespace envtool {

inline constexpr DWORD kTemplateAccess = STGM_READ | STGM_SHARE_EXCLUSIVE;

/// A template's stream, positioned at its payload.
class TemplateStream {
public:
    /// False when the stream is missing or shorter than a header.
    bool Open(IStorage& storage, const wchar_t* name);
    /// What the header says.
    DWORD PayloadLength() const { return payloadLength_; }
    /// False unless all `size` bytes are there.
    bool Read(void* buffer, DWORD size);

private:
    classlib::ComPtr<IStream> stream_;
    DWORD payloadLength_ = 0;
};

class CStreamExtractor {
public:
    /// The folder must exist. The storage stays the caller's.
    bool Attach(IStorage* storage, const std::string& folder);

    /// Writes the payload into a file of the stream's name, which must be a plain file name. A failure leaves
    /// no file.
    bool ExtractStream(const wchar_t* name);

    /// Where ExtractStream puts a stream.
    std::string PathOf(const wchar_t* name) const;

private:
    IStorage* storage_ = nullptr;
    std::string folder_;
};

}  // namespace envtool
