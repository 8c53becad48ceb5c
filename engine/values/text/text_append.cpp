#include "engine/values/text/text_append.h"

#include <algorithm>
#include <cwchar>

namespace engine {
namespace {

/// Replaces everything from `position` on by the text, which may lie in the target.
void WriteTail(CountedString* target, std::uint32_t position, std::wstring_view text) noexcept {
    std::wstring_view::traits_type::move(target->Units() + position, text.data(), text.size());
    target->count = position + text.size() + 1;
    target->Units()[target->Length()] = L'\0';
}

}  // namespace

void EnsureHolderCapacity(CStrHolder& holder, std::uint64_t count) {
    count = std::max<std::uint64_t>(count, 1);
    const std::uint32_t kept = std::min<std::uint64_t>(holder.block->count, count) - 1;
    if (holder.IsOwned()) {
        holder.block = ReallocCountedString(holder.OwnedBlock(), count);
        WriteTail(holder.OwnedBlock(), kept, {});
    } else {
        CountedString* copy = AllocCountedString(count);
        WriteTail(copy, 0, holder.View().substr(0, kept));
        holder.Attach(copy, HolderMode::Owned);
    }
}

const CountedString* AppendUnitsToHolder(CStrHolder& holder, const wchar_t* units, std::uint32_t length) {
    // Units of the holder's own text move with its block.
    const std::uintptr_t distance =
        reinterpret_cast<std::uintptr_t>(units) - reinterpret_cast<std::uintptr_t>(holder.Text());
    const std::size_t offset = distance / sizeof(wchar_t);
    const bool isOwnText = offset < holder.block->count;

    EnsureHolderCapacity(holder, std::uint64_t{holder.block->count} + length);
    WriteTail(holder.OwnedBlock(), holder.block->Length(),
              {isOwnText ? holder.Text() + offset : units, length});
    return holder.block;
}

void AppendToHolder(CStrHolder& holder, const CountedString* text) {
    if (text && !text->IsEmpty()) AppendUnitsToHolder(holder, text->Units(), text->Length());
}

void AppendWideTextToHolder(CStrHolder& holder, const wchar_t* text) {
    if (text && *text) AppendUnitsToHolder(holder, text, std::wcslen(text));
}

void AppendCountedStringInPlace(CountedString* target, const CountedString* text) noexcept {
    WriteTail(target, target->Length(), text->View());
}

void JoinCountedStringTexts(CountedString* target, const CountedString* first,
                            const CountedString* second) noexcept {
    WriteTail(target, 0, first->View());
    AppendCountedStringInPlace(target, second);
}

}  // namespace engine
