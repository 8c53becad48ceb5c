#include "engine/values/names/name_pool.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "classlib/scope_exit.h"
#include "engine/values/text/arena_text.h"
#include "engine/values/text/name_hash.h"

namespace engine {
namespace {

constexpr std::size_t kGrowthStep = 16;

NameEntry* NewEntry(Arena& arena, const NameKey& key) {
    CountedString* folded = ArenaAllocCountedText(arena, key.folded.size() + 1);
    *std::ranges::copy(key.folded, folded->Units()).out = L'\0';
    return ArenaNew<NameEntry>(arena, key.hash, nullptr, folded);
}

}  // namespace

NameKey NameEntry::Key() const {
    return {hash, folded->View()};
}

std::size_t NameList::KeyHash::operator()(const NameKey& key) const {
    return std::hash<std::wstring_view>{}(key.folded);
}

std::optional<std::uint32_t> NameList::Find(const NameKey& key) const {
    const auto found = positions_.find(key);
    if (found == positions_.end()) return std::nullopt;
    return found->second;
}

void NameList::Add(NameEntry* name) {
    names_.push_back(name);
    classlib::ScopeExit undo([&] { names_.pop_back(); });
    positions_.emplace(name->Key(), Count() - 1);
    undo.Dismiss();
}

std::vector<std::uint32_t> NameList::InNameOrder() const {
    std::vector<std::uint32_t> order(Count());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](std::uint32_t position) { return At(position)->Key(); });
    return order;
}

void NameList::RestoreGrowth() {
    names_.reserve((names_.size() + kGrowthStep - 1) / kGrowthStep * kGrowthStep);
}

NameEntry* InternName(NamePool& pool, Arena& arena, const NameKey& key) {
    return InternName(pool, arena, key, nullptr);
}

NameEntry* InternName(NamePool& pool, Arena& arena, const NameKey& key, const CountedString* spelling) {
    const auto position = pool.Find(key);
    NameEntry* entry = position ? pool.At(*position) : NewEntry(arena, key);
    if (spelling && !entry->spelling) entry->spelling = ArenaCopyCountedText(arena, spelling);
    if (!position) pool.Add(entry);
    return entry;
}

NameEntry* InternNameText(NamePool& pool, Arena& arena, const CountedString* text) {
    const FoldedName name(text->View());
    return InternName(pool, arena, {name.Hash(), name.View()}, text);
}

}  // namespace engine
