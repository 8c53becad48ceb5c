/*
 * Advances a cursor through one memory block, checking each step against what remains before
 * moving. Appending goes through Reserve, which yields null while measuring, so the same calls add
 * up a size without touching memory. Reads check counts, terminators and array bounds before
 * handing out a result.
 */
#include "engine/values/streams/mem_stream.h"

#include "classlib/exception.h"
#include "engine/values/errors/raise.h"
#include "engine/values/record/type_descriptor.h"
#include "engine/values/text/arena_text.h"
#include "engine/values/text/string_layout.h"

namespace engine {

void ThrowBadFormat() {
    classlib::ThrowOleException(CTL_E_INVALIDFILEFORMAT);
}

void CheckValueStreamVersion(std::uint32_t version) {
    if (version != kValueStreamVersion) RaiseRuntimeError(EngineError::BadFileVersion);
}

void CheckImageFormatVersion(std::uint32_t version) {
    // Older images pass: with the constant at 3, version 3 and below are accepted and 4 raises.
    if (version > kImageFormatVersion) RaiseRuntimeError(EngineError::BadFileVersion);
}

std::uint8_t* CMemStream::Reserve(std::uint64_t bytes) {
    // Compared in 64 bits, before the cast below narrows the size to the cursor's 32.
    if (bytes > Remaining()) classlib::ThrowMemoryException();
    std::uint8_t* reserved = IsMeasuring() ? nullptr : base_ + cursor_;
    cursor_ += static_cast<std::uint32_t>(bytes);
    return reserved;
}

void CMemStream::PutBytes(const void* data, std::uint64_t bytes) {
    std::uint8_t* reserved = Reserve(bytes);
    if (reserved && bytes != 0) std::memcpy(reserved, data, static_cast<std::size_t>(bytes));
}

void CMemStream::PutCountedString(const CountedString* text) {
    PutBytes(text, text->ByteSize());
}

const CountedString* CMemStream::TakeCountedString() {
    const std::uint8_t* start = PeekBytes(sizeof(CountedString));
    const std::uint32_t count = TakeCount(sizeof(wchar_t));
    // The count includes the NUL, so even an empty text has a count of 1.
    if (count == 0) ThrowBadFormat();
    const std::uint8_t* units = Take((count - 1) * sizeof(wchar_t));
    if (Take<wchar_t>() != L'\0') ThrowBadFormat();

    // An aligned text is used where it lies; any other is copied with its NUL into the stream's
    // arena.
    if (reinterpret_cast<std::uintptr_t>(start) % alignof(CountedString) == 0) {
        return reinterpret_cast<const CountedString*>(start);
    }
    CountedString* copy = ArenaAllocCountedText(copies_, count);
    std::memcpy(copy->Units(), units, count * sizeof(wchar_t));
    return copy;
}

ArrayBound CMemStream::TakeBound() {
    const auto bound = Take<ArrayBound>();
    // The last subscript is computed in 64 bits so that it cannot wrap: a lower bound of
    // 2147483647 allows a count of 1 but not 2.
    if (bound.count < 0 || std::int64_t{bound.lower} + bound.count - 1 > INT32_MAX) ThrowBadFormat();
    return bound;
}

}  // namespace engine
