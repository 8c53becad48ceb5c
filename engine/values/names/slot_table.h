// A slot table gives each member name of a module a slot, whose index is the member's dispatch id. A name
// keeps its slot for good, even while the slot is empty. The table does not own the members: it can be
// lent those of another table, and then remembers whose they are.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/values/errors/current_error.h"
#include "engine/values/errors/raise.h"
#include "engine/values/names/name_pool.h"

namespace engine {

inline constexpr std::int32_t kNoSlot = -1;

template <class Member>
struct SlotTable {
    struct Slot {
        Member* member;          ///< Null while the slot is empty.
        const SlotTable* owner;  ///< The table in which the member was defined.
    };

    NameList names;  ///< Name i is that of slot i.
    std::vector<Slot> slots;
    Member* chain = nullptr;  ///< The first of the module's own members, which link to each other.

    std::uint32_t Count() const { return names.Count(); }

    /// Null for an empty slot and for an index that is no slot's.
    Member* MemberAt(std::int32_t index) const {
        return static_cast<std::uint32_t>(index) < Count() ? slots[index].member : nullptr;
    }

    /// Gives back the room kept for further members.
    void Trim() {
        names.Trim();
        slots.shrink_to_fit();
    }

    void Clear() noexcept { *this = {}; }
};

/// The index of a name's slot, or kNoSlot.
template <class Member>
std::int32_t FindSlotIndex(const SlotTable<Member>& table, const NameKey& key) {
    const auto position = table.names.Find(key);
    return position ? static_cast<std::int32_t>(*position) : kNoSlot;
}

/// The empty place for the member of that name, valid until another name is added; null when the name
/// already has a member.
template <class Member>
Member** AddSlotName(SlotTable<Member>& table, NameEntry* name, const SlotTable<Member>* owner = nullptr) {
    const std::uint32_t index = table.names.Find(name->Key()).value_or(table.Count());
    if (index == table.Count()) {
        table.slots.resize(index + 1);
        table.names.Add(name);
    }
    auto& slot = table.slots[index];
    if (slot.member) return nullptr;
    slot.owner = owner ? owner : &table;
    return &slot.member;
}

/// Empties the slots of the members that were defined in `owner`.
template <class Member>
void ClearSlotsOfOwner(SlotTable<Member>& table, const SlotTable<Member>* owner) noexcept {
    for (auto& slot : table.slots) {
        if (slot.owner == owner) slot.member = nullptr;
    }
}

/// Lends the members of `source` to `target`, in name order, except those whose name is taken there.
/// `arena` and `pool` are the target's. A failure takes the source's own members out again.
template <class Member>
void MergeSlotTable(SlotTable<Member>& target, Arena& arena, NamePool& pool,
                    const SlotTable<Member>& source) {
    try {
        for (const std::uint32_t index : source.names.InNameOrder()) {
            const auto slot = source.slots[index];
            if (!slot.member) continue;
            const NameEntry* name = source.names.At(index);
            NameEntry* interned = InternName(pool, arena, name->Key(), name->spelling);
            if (Member** place = AddSlotName(target, interned, slot.owner)) *place = slot.member;
        }
    } catch (...) {
        RecordCaughtException();
        ClearSlotsOfOwner(target, &source);
        RethrowCurrentError();
    }
}

template <class Member>
void RestoreSlotTableGrowth(SlotTable<Member>& table) {
    table.names.RestoreGrowth();
}

}  // namespace engine
