// Text on the client's side of the engine DLL. The DLL frees what it is given and the client frees what the
// DLL returns, so every block comes from the DLL's allocator. A holder either owns its block or borrows one
// that is never freed, such as the static empty text with which it starts.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/values/text/string_layout.h"

namespace styleimage::client {

using engine::CountedString;
using engine::HolderMode;

// Each gives a new block, for a holder or a value to own.

[[nodiscard]] CountedString* NewCountedString(const wchar_t* text);
/// Exactly `count` units; no terminator is added.
[[nodiscard]] CountedString* CountedStringFromUnits(const wchar_t* units, std::uint32_t count);
[[nodiscard]] CountedString* CopyCountedString(const CountedString* block);

/// Any text that is handed to a holder may be the holder's own.
class CStrHolder : public engine::StrHolderLayout {
public:
    static constexpr int kNotFound = -1;

    CStrHolder() = default;
    explicit CStrHolder(const wchar_t* text) { InitFromText(text); }
    CStrHolder(const CStrHolder& other) : StrHolderLayout() { CopyFrom(other); }
    CStrHolder(CStrHolder&& other) noexcept : StrHolderLayout(other) { other.InitEmpty(); }
    CStrHolder& operator=(CStrHolder other) noexcept {
        std::swap<StrHolderLayout>(*this, other);
        return *this;
    }
    ~CStrHolder() { Release(); }

    // These three free nothing: they are for a holder that owns no block.

    void InitEmpty() noexcept { static_cast<StrHolderLayout&>(*this) = {}; }
    /// A null or empty text takes no memory.
    void InitFromText(const wchar_t* text);
    /// Shares a borrowed block and duplicates any other.
    void CopyFrom(const CStrHolder& other);

    /// Frees an owned block, which leaves the holder empty; a borrowed one stays.
    void Release() noexcept;
    void AssignText(const wchar_t* text) { *this = CStrHolder{text}; }
    void Assign(const CStrHolder& other) { *this = other; }
    void Attach(const CountedString* newBlock, HolderMode newMode) noexcept;
    /// Owns a new block of `count` units, the terminator included, which the caller fills.
    wchar_t* Allocate(std::uint32_t count);
    [[nodiscard]] CountedString* DuplicateBlock() const { return CopyCountedString(block); }

    bool IsBorrowed() const { return mode == HolderMode::Static; }
    bool IsEmpty() const { return block->IsEmpty(); }
    std::uint32_t Length() const { return block->Length(); }
    const wchar_t* Text() const { return block->Units(); }
    std::wstring_view View() const { return block->View(); }

    // The index is not checked.
    wchar_t UnitAt(std::uint32_t index) const { return Text()[index]; }
    /// A block that the holder does not own is duplicated first.
    void SetUnitAt(std::uint32_t index, wchar_t unit);

    void AppendText(const wchar_t* text);
    void AppendUnits(const wchar_t* units, std::uint32_t count);
    void AppendCounted(const CountedString* text);

    /// 0 when the texts are equal under the text DLL's options.
    int Compare(const wchar_t* text, std::uint32_t options = 0) const;
    /// An owned copy of at most `count` units from `start` on.
    CStrHolder Mid(std::uint32_t start, std::uint32_t count) const;
    /// The first index from `start` on at which the text occurs, or kNotFound.
    int Find(const wchar_t* text, std::uint32_t start = 0) const;
};

static_assert(sizeof(CStrHolder) == sizeof(engine::StrHolderLayout));

}  // namespace styleimage::client
