#include "engine/runtime/environment/library_list.h"

#include <algorithm>
#include <ranges>

#include "classlib/scope_exit.h"
#include "engine/runtime/environment/list_values.h"
#include "engine/runtime/objects/teardown.h"
#include "engine/values/text/name_hash.h"

namespace engine::runtime {

void LibraryList::Add(IEngineObject& library, const CountedString* name) {
    if (name && EntryNamed(*name)) RaiseRuntimeError(EngineError::InvalidValue);
    Entry& entry = entries_.emplace_back(name, 0);
    classlib::ScopeExit withdraw{[this] { entries_.pop_back(); }};
    entry.slot = FindEmptySlot();
    withdraw.Dismiss();
    slots_[entry.slot] = ObjectPtr{&library};
}

std::uint32_t LibraryList::FindEmptySlot() {
    if (freeSlotCount_ == 0) {
        slots_.emplace_back();
        return slots_.size() - 1;
    }
    const auto empty = std::ranges::find(slots_, nullptr, &ObjectPtr::get);
    if (empty == slots_.end()) RaiseRuntimeError(EngineError::Internal);
    --freeSlotCount_;
    return empty - slots_.begin();
}

const LibraryList::Entry* LibraryList::EntryNamed(const CountedString& name) const {
    const FoldedName folded{name.View()};
    for (const Entry& entry : entries_) {
        if (entry.name && CompareFoldedKey(folded.Text(), entry.name) == 0) return &entry;
    }
    return nullptr;
}

void LibraryList::RemoveByName(const CountedString& name) {
    if (const Entry* entry = EntryNamed(name)) RemoveEntry(*entry);
}

void LibraryList::Remove(const IEngineObject& library) {
    for (const Entry& entry : entries_ | std::views::reverse) {
        if (InSlot(entry.slot) == &library) return RemoveEntry(entry);
    }
}

// Releasing a library can run code that uses this list, so it always comes last.
void LibraryList::RemoveEntry(const Entry& entry) {
    ObjectPtr library = std::move(slots_[entry.slot]);
    entries_.erase(entries_.begin() + (&entry - entries_.data()));
    ++freeSlotCount_;
    library.reset();
}

void LibraryList::RemoveAll() {
    Teardown teardown;
    for (const Entry& entry : std::exchange(entries_, {})) {
        teardown.Run([&] { slots_[entry.slot].reset(); });
    }
    teardown.Finish();
}

bool LibraryList::FindMember(LibraryMember& found, const wchar_t* foldedName, std::uint32_t hash) const {
    for (const Entry& entry : entries_ | std::views::reverse) {
        const DISPID id = slots_[entry.slot]->MemberIdByFoldedName(foldedName, hash);
        if (id == kNoMember) continue;
        found = {entry.slot, id};
        return true;
    }
    return false;
}

IEngineObject* LibraryList::Find(const CountedString& name) const {
    const Entry* entry = EntryNamed(name);
    return entry ? InSlot(entry->slot) : nullptr;
}

void LibraryList::List(ValueRecord& result) const {
    ListWriter list;
    for (const Entry& entry : entries_) {
        RowWriter row = list.AddRow();
        row.SetText(1, entry.name ? entry.name->View() : L"");
        row.SetObject(2, slots_[entry.slot]);
    }
    list.MoveTo(result);
}

}  // namespace engine::runtime
