/*
 * Interns names and finds them again through a hash table of positions. InternName searches the
 * pool, makes an entry in the arena if there is none, and adds it last. The vector of names gives
 * each one its number; the slots only refer to those numbers, so the table can grow without
 * touching a name. Add relies on its caller having searched first.
 */
#include "engine/values/names/name_pool.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/values/text/arena_text.h"
#include "engine/values/text/name_hash.h"

namespace engine {
namespace {

constexpr std::size_t kGrowthStep = 16;
constexpr std::size_t kMinSlots = 16;

NameEntry* NewEntry(Arena& arena, const NameKey& key) {
    // The key has no NUL, so one more unit is needed for it.
    CountedString* folded = ArenaAllocCountedText(arena, key.folded.size() + 1);
    *std::ranges::copy(key.folded, folded->Units()).out = L'\0';
    return ArenaNew<NameEntry>(arena, key.hash, nullptr, folded);
}

}  // namespace

NameKey NameEntry::Key() const {
    return {hash, folded->View()};
}

std::uint32_t NameList::HashOf(const NameKey& key) {
    return static_cast<std::uint32_t>(std::hash<std::wstring_view>{}(key.folded));
}

// The table must not be empty, or the mask would be meaningless: Find tests for that and Add calls
// Reserve first. Its size is a power of two, so the mask wraps the index around.
std::size_t NameList::IndexFor(const NameKey& key, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t index = hash & mask;
    for (; slots_[index].position != kEmpty; index = (index + 1) & mask) {
        if (slots_[index].hash == hash && names_[slots_[index].position]->Key() == key) break;
    }
    return index;
}

std::optional<std::uint32_t> NameList::Find(const NameKey& key) const {
    if (slots_.empty()) return std::nullopt;
    const Slot& slot = slots_[IndexFor(key, HashOf(key))];
    if (slot.position == kEmpty) return std::nullopt;
    return slot.position;
}

void NameList::Reserve() {
    // With 16 slots the eighth name still fits, while the ninth finds 8 names and doubles the
    // table to 32. An empty table fails the test too and gets its first 16.
    if (names_.size() < slots_.size() / 2) return;
    std::vector<Slot> old(std::max<std::size_t>(kMinSlots, slots_.size() * 2), Slot{0, kEmpty});
    std::swap(slots_, old);
    // The names differ, so each goes to the first free slot from its own.
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.position == kEmpty) continue;
        std::size_t index = slot.hash & mask;
        while (slots_[index].position != kEmpty) index = (index + 1) & mask;
        slots_[index] = slot;
    }
}

// Reserve and push_back can throw, the slot is written after both. A table that has grown for
// nothing still finds the same names.
void NameList::Add(NameEntry* name) {
    Reserve();
    names_.push_back(name);
    const NameKey key = name->Key();
    const std::uint32_t hash = HashOf(key);
    slots_[IndexFor(key, hash)] = {hash, Count() - 1};
}

std::vector<std::uint32_t> NameList::InNameOrder() const {
    std::vector<std::uint32_t> order(Count());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](std::uint32_t position) { return At(position)->Key(); });
    return order;
}

void NameList::RestoreGrowth() {
    // Rounds up to a multiple of 16: 17 names get room for 32, while 16 get no extra room.
    names_.reserve((names_.size() + kGrowthStep - 1) / kGrowthStep * kGrowthStep);
}

NameEntry* InternName(NamePool& pool, Arena& arena, const NameKey& key) {
    return InternName(pool, arena, key, nullptr);
}

NameEntry* InternName(NamePool& pool, Arena& arena, const NameKey& key, const CountedString* spelling) {
    const auto position = pool.Find(key);
    NameEntry* entry = position ? pool.At(*position) : NewEntry(arena, key);
    // An entry first made from a folded key gets its spelling here, at the first mention that has
    // one.
    if (spelling && !entry->spelling) entry->spelling = ArenaCopyCountedText(arena, spelling);
    if (!position) pool.Add(entry);
    return entry;
}

NameEntry* InternNameText(NamePool& pool, Arena& arena, const CountedString* text) {
    const FoldedName name(text->View());
    return InternName(pool, arena, {name.Hash(), name.View()}, text);
}

}  // namespace engine
