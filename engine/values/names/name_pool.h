// Every name of a module is interned: spellings that fold alike share one NameEntry, which remembers the
// spelling that was met first. Entries live in the module's arena; a pool only finds them again.
//
// Names have an order, by signed hash and then by folded text, which shows wherever a table is listed.
// Lookups do not use it: that hash takes too few values over names that differ only in their digits.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/values/memory/arena.h"
#include "engine/values/text/string_layout.h"

namespace engine {

/// What tells one name from another.
struct NameKey {
    std::uint32_t hash;        ///< HashName of the folded text.
    std::wstring_view folded;  ///< Without a NUL.

    bool operator==(const NameKey&) const = default;
    constexpr std::strong_ordering operator<=>(const NameKey& other) const {
        const auto byHash = static_cast<std::int32_t>(hash) <=> static_cast<std::int32_t>(other.hash);
        return byHash != 0 ? byHash : folded <=> other.folded;
    }
};

struct NameEntry {
    std::uint32_t hash;
    const CountedString* spelling;  ///< As first written; null for a name only ever given folded.
    const CountedString* folded;

    NameKey Key() const;
};

/// Distinct names, numbered from 0 in the order in which they were added.
class NameList {
public:
    std::uint32_t Count() const { return static_cast<std::uint32_t>(names_.size()); }
    NameEntry* At(std::uint32_t position) const { return names_[position]; }
    std::optional<std::uint32_t> Find(const NameKey& key) const;

    /// Adds a name that is not in the list. Changes nothing when memory runs out.
    void Add(NameEntry* name);

    /// Every position, in the order of the names.
    std::vector<std::uint32_t> InNameOrder() const;

    /// Gives back the room kept for further names.
    void Trim() { names_.shrink_to_fit(); }
    /// Makes room for further names again.
    void RestoreGrowth();
    void Clear() noexcept { *this = {}; }

private:
    // The positions are found through a table of open addresses that is at most half full. A slot keeps the
    // hash of its name, so that a search reads a name only when the hash is the same.
    struct Slot {
        std::uint32_t hash;
        std::uint32_t position;  ///< kEmpty in a free slot.
    };
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    static std::uint32_t HashOf(const NameKey& key);
    /// The slot of the name, or the free one where it belongs. The table has a free slot.
    std::size_t IndexFor(const NameKey& key, std::uint32_t hash) const;
    /// Makes the table large enough for one more name.
    void Reserve();

    std::vector<NameEntry*> names_;
    std::vector<Slot> slots_;
};

class NamePool : public NameList {};

/// The pool's entry for a folded name. A new entry has no spelling yet.
NameEntry* InternName(NamePool& pool, Arena& arena, const NameKey& key);

/// The same, giving `spelling` (which may be null) to an entry that has none.
NameEntry* InternName(NamePool& pool, Arena& arena, const NameKey& key, const CountedString* spelling);

/// The pool's entry for a name as it is written.
NameEntry* InternNameText(NamePool& pool, Arena& arena, const CountedString* text);

inline void RestoreNamePoolGrowth(NamePool& pool) {
    pool.RestoreGrowth();
}

}  // namespace engine
