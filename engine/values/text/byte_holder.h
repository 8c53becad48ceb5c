// CByteHolder is to binary values what CStrHolder is to strings: bytes that are owned, static or on loan.
// Owned bytes, in a holder or in a binary value, are a plain block from AllocBytes.
#pragma once

#include <cstdint>
#include <span>

#include "engine/values/record/value_record.h"
#include "engine/values/text/string_layout.h"

namespace engine {

/// The units of the text, without its terminator.
inline std::span<const std::uint8_t> Utf16Bytes(const CountedString* block) {
    return {reinterpret_cast<const std::uint8_t*>(block->Units()), block->Length() * sizeof(wchar_t)};
}

class CByteHolder {
public:
    HolderMode mode = HolderMode::Static;
    std::uint32_t length = 0;
    const std::uint8_t* bytes = nullptr;

    CByteHolder() = default;
    CByteHolder(const CByteHolder&) = delete;
    CByteHolder& operator=(const CByteHolder&) = delete;
    ~CByteHolder() { Free(); }

    std::span<const std::uint8_t> View() const { return {bytes, length}; }

    /// Frees owned bytes, which leaves the holder empty; any other bytes stay.
    void Free() noexcept;
    /// Leaves the holder empty.
    void Clear() noexcept;
    /// Frees owned bytes and holds these instead.
    void Attach(std::span<const std::uint8_t> newBytes, HolderMode newMode) noexcept;

    /// Owns `size` new bytes, which the caller fills.
    std::uint8_t* Alloc(std::uint64_t size);
    /// Owns `size` bytes that begin with as many of the old ones as fit.
    std::uint8_t* Resize(std::uint64_t size);
    /// Shares static bytes and copies any others.
    void CopyFrom(const CByteHolder& source);
    void SetCopy(std::span<const std::uint8_t> source);
    /// Copies bytes that are on loan, so that they no longer depend on a value.
    void MakeIndependent();
    /// The text without its terminator, in code page 932 or as UTF-16.
    void FromCountedString(const CountedString* block, bool asAnsi);
};

/// Overwrites the value with a binary that is independent of the holder; owned bytes pass to the value.
void MoveByteHolderToValue(ValueRecord& value, CByteHolder& holder);
/// Overwrites the value with a binary that holds a copy of the bytes.
void SetBinaryValue(ValueRecord& value, std::span<const std::uint8_t> bytes);

}  // namespace engine
