#include "engine/values/text/byte_holder.h"

#include <algorithm>

#include "engine/values/errors/raise.h"
#include "engine/values/memory/heap.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/state/option_word.h"
#include "syslayer/text/code_page.h"

namespace engine {
namespace {

/// The room that a conversion to narrow text is given for each unit.
constexpr std::size_t kAnsiBytesPerUnit = 3;

std::span<const std::uint8_t> Utf16Bytes(const CountedString* block) {
    return {reinterpret_cast<const std::uint8_t*>(block->Units()), block->Length() * sizeof(wchar_t)};
}

/// Makes the holder own `size` bytes that begin with `start`, which may be its present ones.
std::uint8_t* Replace(CByteHolder& holder, std::uint64_t size, std::span<const std::uint8_t> start) {
    auto* block = AllocItems<std::uint8_t>(size);
    const auto length = static_cast<std::size_t>(size);
    std::copy_n(start.begin(), std::min(start.size(), length), block);
    holder.Attach({block, length}, HolderMode::Owned);
    return block;
}

void MakeIndependent(CByteHolder& holder) {
    if (holder.mode == HolderMode::Transient) holder.SetCopy(holder.View());
}

}  // namespace

void CByteHolder::Free() noexcept {
    if (mode == HolderMode::Owned) Clear();
}

void CByteHolder::Clear() noexcept {
    Attach({}, HolderMode::Static);
}

void CByteHolder::Attach(std::span<const std::uint8_t> newBytes, HolderMode newMode) noexcept {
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

void CByteHolder::FromCountedString(const CountedString* block, bool asAnsi) {
    if (!asAnsi) return SetCopy(Utf16Bytes(block));

    auto* text = reinterpret_cast<char*>(Alloc(BlockSize(0, block->Length(), kAnsiBytesPerUnit)));
    if (length == 0) return;
    length = syslayer::WideToAnsi(block->Units(), static_cast<int>(block->Length()), text,
                                  static_cast<int>(length));
}

void ViewValueBytes(const ValueRecord& value, CByteHolder& holder, bool asAnsi) {
    switch (value.Code()) {
        case TypeCode::Nil: return holder.Clear();
        case TypeCode::String:
            if (asAnsi) return holder.FromCountedString(value.string, true);
            return holder.Attach(Utf16Bytes(value.string), HolderMode::Transient);
        case TypeCode::Binary:
            return holder.Attach(value.binary.View(),
                                 value.type.IsStatic() ? HolderMode::Static : HolderMode::Transient);
        default: RaiseRuntimeError(EngineError::CannotConvert);
    }
}

void ConvertValueToBytes(const ValueRecord& value, CByteHolder& holder) {
    const ValueHolder resolved = ResolvedCopy(value, kIndirectMask);
    ViewValueBytes(resolved, holder, IsOptionSet(kOptionAnsiBinary));
    MakeIndependent(holder);
}

void MoveByteHolderToValue(ValueRecord& value, CByteHolder& holder) {
    MakeIndependent(holder);
    const bool owned = holder.mode == HolderMode::Owned;
    value.Set(owned ? OwnedTypeWord(TypeCode::Binary) : StaticTypeWord(TypeCode::Binary),
              BinaryPayload{holder.length, holder.bytes});
    if (owned) holder.mode = HolderMode::Transient;
}

void SetBinaryValue(ValueRecord& value, std::span<const std::uint8_t> bytes) {
    CByteHolder holder;
    holder.SetCopy(bytes);
    MoveByteHolderToValue(value, holder);
}

}  // namespace engine
