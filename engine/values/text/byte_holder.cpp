/*
 * Manages a byte block whose mode decides who frees it. New owned blocks come from Replace, and
 * each change of block goes through Attach, which frees the old one if it was owned. Moving a
 * holder into a value hands over an owned block instead of copying it.
 */
#include "engine/values/text/byte_holder.h"

#include <algorithm>

#include "engine/values/memory/heap.h"
#include "syslayer/text/code_page.h"

namespace engine {
namespace {

/// The room that a conversion to narrow text is given for each unit.
constexpr std::size_t kAnsiBytesPerUnit = 3;

/// Makes the holder own `size` bytes that begin with `start`, which may be its present ones.
std::uint8_t* Replace(CByteHolder& holder, std::uint64_t size, std::span<const std::uint8_t> start) {
    auto* block = AllocItems<std::uint8_t>(size);
    const auto length = static_cast<std::size_t>(size);
    // Copied before Attach, which may free the very bytes that `start` views. Resizing 10 bytes to
    // 4 keeps the first 4; resizing 4 to 10 leaves the last 6 for the caller to fill.
    std::copy_n(start.begin(), std::min(start.size(), length), block);
    holder.Attach({block, length}, HolderMode::Owned);
    return block;
}

}  // namespace

void CByteHolder::Free() noexcept {
    if (mode == HolderMode::Owned) Clear();
}

void CByteHolder::Clear() noexcept {
    Attach({}, HolderMode::Static);
}

void CByteHolder::Attach(std::span<const std::uint8_t> newBytes, HolderMode newMode) noexcept {
    // The old block goes first, so the new bytes must not lie inside it.
    if (mode == HolderMode::Owned) FreeBytes(bytes);
    mode = newMode;
    length = newBytes.size();
    bytes = newBytes.data();
}

std::uint8_t* CByteHolder::Alloc(std::uint64_t size) {
    return Replace(*this, size, {});
}

std::uint8_t* CByteHolder::Resize(std::uint64_t size) {
    return Replace(*this, size, View());
}

void CByteHolder::CopyFrom(const CByteHolder& source) {
    if (source.mode == HolderMode::Static) {
        Attach(source.View(), HolderMode::Static);
    } else {
        SetCopy(source.View());
    }
}

void CByteHolder::SetCopy(std::span<const std::uint8_t> source) {
    Replace(*this, source.size(), source);
}

void CByteHolder::MakeIndependent() {
    if (mode == HolderMode::Transient) SetCopy(View());
}

void CByteHolder::FromCountedString(const CountedString* block, bool asAnsi) {
    if (!asAnsi) return SetCopy(Utf16Bytes(block));

    // Room for the largest result is allocated first, and the length is then cut to what was
    // converted: 5 units reserve 15 bytes, of which perhaps 7 count. The block itself is not
    // shrunk.
    auto* text = reinterpret_cast<char*>(Alloc(BlockSize(0, block->Length(), kAnsiBytesPerUnit)));
    if (length == 0) return;
    length = syslayer::WideToAnsi(block->Units(), static_cast<int>(block->Length()), text,
                                  static_cast<int>(length));
}

void MoveByteHolderToValue(ValueRecord& value, CByteHolder& holder) {
    holder.MakeIndependent();
    const bool owned = holder.mode == HolderMode::Owned;
    value.Set(owned ? OwnedTypeWord(TypeCode::Binary) : StaticTypeWord(TypeCode::Binary),
              BinaryPayload{holder.length, holder.bytes});
    // The value now owns the block. The holder still views it, but its destructor must not free
    // it.
    if (owned) holder.mode = HolderMode::Transient;
}

void SetBinaryValue(ValueRecord& value, std::span<const std::uint8_t> bytes) {
    CByteHolder holder;
    // The copy is owned by the holder, so the move passes it on without copying again.
    holder.SetCopy(bytes);
    MoveByteHolderToValue(value, holder);
}

}  // namespace engine
