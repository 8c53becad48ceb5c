// The libraries that are loaded into one environment, in the order of loading. Each has a slot, whose index
// is its identity in cached call targets; the slot of a library that was removed singly is used again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/values/conversion/object_conversions.h"

namespace engine::runtime {

struct LibraryMember {
    std::uint32_t slot = 0;
    DISPID id = kNoMember;
};

class LibraryList {
public:
    /// The name may be null. It is not copied, so it has to live as long as the library.
    void Add(IEngineObject& library, const CountedString* name);
    void RemoveByName(const CountedString& name);
    void Remove(const IEngineObject& library);
    void RemoveAll();

    /// Asks the library that was loaded last first.
    bool FindMember(LibraryMember& found, const wchar_t* foldedName, std::uint32_t hash) const;
    /// Null for an empty slot.
    IEngineObject* InSlot(std::uint32_t slot) const {
        return slot < slots_.size() ? slots_[slot].get() : nullptr;
    }
    IEngineObject* Find(const CountedString& name) const;
    void List(ValueRecord& result) const;

private:
    struct Entry {
        const CountedString* name;
        std::uint32_t slot;
    };

    /// Null when no library has that name.
    const Entry* EntryNamed(const CountedString& name) const;
    std::uint32_t FindEmptySlot();
    void RemoveEntry(const Entry& entry);

    std::vector<Entry> entries_;
    std::vector<ObjectPtr> slots_;
    std::uint32_t freeSlotCount_ = 0;
};

}  // namespace engine::runtime
