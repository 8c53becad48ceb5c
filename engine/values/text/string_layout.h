// The shapes in which text crosses a module boundary. Only layout is here, nothing that allocates: a block is
// freed by the module that made it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

/// The head of a block of UTF-16 text; the units follow it. The text ends in a NUL and may contain others.
struct CountedString {
    std::uint32_t count;  ///< Units, the terminator included: the empty text has 1.

    wchar_t* Units() { return reinterpret_cast<wchar_t*>(this + 1); }
    const wchar_t* Units() const { return reinterpret_cast<const wchar_t*>(this + 1); }
    std::uint32_t Length() const { return count - 1; }
    bool IsEmpty() const { return count <= 1; }
    std::wstring_view View() const { return {Units(), Length()}; }
    /// Head and units together.
    std::size_t ByteSize() const { return sizeof(CountedString) + count * sizeof(wchar_t); }

    /// The block that `units` belongs to.
    static const CountedString* FromUnits(const wchar_t* units) {
        return reinterpret_cast<const CountedString*>(units) - 1;
    }
};

static_assert(sizeof(CountedString) == 4 && sizeof(wchar_t) == 2);

/// A counted string in static storage: `constexpr StaticCountedString kTrue{L"TRUE"};`
template <std::size_t Count>
struct StaticCountedString : CountedString {
    wchar_t units[Count]{};

    template <std::size_t TextCount>
    requires(TextCount <= Count) constexpr StaticCountedString(const wchar_t (&text)[TextCount])
        : CountedString{TextCount} {
        for (std::size_t i = 0; i < TextCount; ++i) units[i] = text[i];
    }
};

template <std::size_t Count>
StaticCountedString(const wchar_t (&)[Count]) -> StaticCountedString<Count>;

inline constexpr StaticCountedString kEmptyString{L""};

/// What a holder may do with the block it points at.
enum class HolderMode : std::int32_t {
    Transient,  ///< It belongs to a value that may go away: duplicate it before keeping it.
    Static,     ///< It is never freed, by anyone.
    Owned,      ///< The holder frees it.
};

struct StrHolderLayout {
    HolderMode mode = HolderMode::Static;
    const CountedString* block = &kEmptyString;
};

static_assert(sizeof(StrHolderLayout) == 8);

}  // namespace engine
