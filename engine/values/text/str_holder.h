// Functions that produce text hand it over in a CStrHolder, which knows whether its block is owned, static or
// only on loan from a value. Text is therefore copied only when it has to outlive its source.
#pragma once

#include <string_view>
#include <utility>

#include "engine/values/record/value_record.h"
#include "engine/values/text/counted_string.h"

namespace engine {

/// Starts as the static empty text and frees an owned block when it goes out of scope.
class CStrHolder : public StrHolderLayout {
public:
    CStrHolder() = default;
    explicit CStrHolder(std::wstring_view text) { SetText(text); }
    CStrHolder(CStrHolder&& other) noexcept : StrHolderLayout(other) { other.Forget(); }
    CStrHolder& operator=(CStrHolder&& other) noexcept {
        const StrHolderLayout taken = other;
        other.Forget();
        Attach(taken.block, taken.mode);
        return *this;
    }
    ~CStrHolder() {
        if (IsOwned()) FreeCountedString(block);
    }

    bool IsOwned() const { return mode == HolderMode::Owned; }
    const wchar_t* Text() const { return block->Units(); }
    std::wstring_view View() const { return block->View(); }
    /// The block of a holder that owns it, for changing in place.
    CountedString* OwnedBlock() { return const_cast<CountedString*>(block); }

    /// Frees an owned block, which leaves the holder empty; any other block stays.
    void Free() noexcept {
        if (IsOwned()) Attach(&kEmptyString, HolderMode::Static);
    }

    /// Frees an owned block and holds this one instead.
    void Attach(const CountedString* newBlock, HolderMode newMode) noexcept {
        if (IsOwned()) FreeCountedString(block);
        block = newBlock;
        mode = newMode;
    }

    /// Holds a copy of the text, which may be the holder's own; the empty text takes no memory.
    CStrHolder& SetText(std::wstring_view text);
    /// Null counts as empty.
    CStrHolder& SetText(const wchar_t* text) { return SetText(text ? text : std::wstring_view{}); }

    /// Duplicates a transient block, so that the text no longer depends on a value.
    void MakeIndependent();

private:
    void Forget() noexcept { static_cast<StrHolderLayout&>(*this) = {}; }
};

inline void InitStrHolder(CStrHolder& holder, const wchar_t* text) {
    holder.SetText(text);
}

/// Borrows the block of a string value.
inline void HolderFromStringValue(const ValueRecord& value, CStrHolder& holder) noexcept {
    holder.Attach(value.string, value.type.IsStatic() ? HolderMode::Static : HolderMode::Transient);
}

/// Overwrites the value with a string that is independent of the holder.
void CopyStrHolderToValue(ValueRecord& value, const CStrHolder& holder);
/// The same, but an owned block passes to the value, and the holder is left borrowing it.
void MoveStrHolderToValue(ValueRecord& value, CStrHolder& holder);

/// Overwrites the value with a string that holds a copy of the text.
void SetStringValue(ValueRecord& value, std::wstring_view text);

}  // namespace engine
