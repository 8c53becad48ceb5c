#include "engine/values/containers/assoc_array.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "engine/values/conversion/conversions.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/memory/block_pool.h"
#include "engine/values/memory/heap.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/state/option_word.h"
#include "engine/values/text/name_hash.h"
#include "engine/values/text/str_holder.h"

namespace engine {

/// A hash table whose buckets follow it in the same block. Within a bucket the newest entry comes first.
struct AssocIndex {
    /// 2^32 divided by the golden ratio: a product with it has well-mixed high bits.
    static constexpr std::uint32_t kScatter = 0x9E3779B1;
    static constexpr std::uint32_t kMinCapacity = 4;
    static constexpr std::uint32_t kBucketsPerEntry = 2;

    std::uint32_t bucketBits;
    BlockPool* pool;  ///< Owned. A large array on the heap takes its further entries from it.

    std::uint32_t BucketCount() const { return 1u << bucketBits; }
    std::uint32_t Capacity() const { return BucketCount() / kBucketsPerEntry; }
    AssocEntry** Buckets() { return reinterpret_cast<AssocEntry**>(this + 1); }

    /// Consecutive integers get consecutive buckets, and their high bits decide where such a run starts.
    AssocEntry*& BucketOf(std::int32_t keyWord) {
        const auto word = static_cast<std::uint32_t>(keyWord);
        const std::uint32_t start = (word >> bucketBits) * kScatter >> (32 - bucketBits);
        return Buckets()[(start + word) & (BucketCount() - 1)];
    }

    void File(AssocEntry& entry) { entry.nextInBucket = std::exchange(BucketOf(entry.keyWord), &entry); }

    void Refile(AssocEntry* first) {
        std::fill_n(Buckets(), BucketCount(), nullptr);
        for (AssocEntry* entry = first; entry; entry = entry->next) File(*entry);
    }
};

namespace {

/// Up to this many entries, a pool would cost more memory than it saves time.
constexpr std::uint32_t kPoolThreshold = 64;

struct NumberKey {
    std::int32_t word;

    bool Matches(const AssocEntry& entry) const { return !entry.hasTextKey; }
    const CountedString* Spelling() const { return nullptr; }
};

struct TextKey {
    std::int32_t word;
    std::wstring_view folded;
    const CountedString* spelling;  ///< May be null unless the key is to be added.

    bool Matches(const AssocEntry& entry) const {
        if (!entry.hasTextKey) return false;
        const CountedString* stored = entry.KeyText();
        const bool spelledAlike = spelling && spelling->count == stored->count &&
                                  std::memcmp(spelling, stored, stored->ByteSize()) == 0;
        return spelledAlike || FoldedName(stored->View()).View() == folded;
    }
    const CountedString* Spelling() const { return spelling; }
};

TextKey FoldedKey(std::wstring_view folded, AssocKeyHash hash, const CountedString* spelling = nullptr) {
    return {static_cast<std::int32_t>(hash), folded, spelling};
}

/// Calls `use` with the key for a text.
auto WithKey(const CountedString* text, auto use) {
    const FoldedName name(text->View());
    return use(FoldedKey(name.View(), HashAssocKey(name.View()), text));
}

/// Calls `use` with the key for a value.
auto WithKey(const ValueRecord& value, auto use) {
    if (value.type.IsNumeric()) return use(NumberKey{ValueAsInt32(value)});
    if (value.Is(TypeCode::String)) return WithKey(value.string, use);
    CStrHolder text;
    ValueAsText(value, text);
    return WithKey(text.block, use);
}

/// The link of the index that holds the key's entry, or else a null one.
AssocEntry*& LinkTo(AssocIndex& index, const auto& key) {
    AssocEntry** link = &index.BucketOf(key.word);
    while (*link && !((*link)->keyWord == key.word && key.Matches(**link))) link = &(*link)->nextInBucket;
    return *link;
}

AssocEntry* FindAssocEntry(const AssocArrayValue& array, const auto& key) {
    return array.index ? LinkTo(*array.index, key) : nullptr;
}

AssocEntry* Append(AssocArrayValue& array, std::int32_t keyWord, const CountedString* text,
                   ValueAllocator allocator = {}) {
    if (!array.index || array.count == array.index->Capacity()) {
        ReserveAssocEntries(array, array.count + 1, allocator);
    }
    BlockPool*& pool = array.index->pool;
    if (!pool && array.count >= kPoolThreshold && allocator.GivesOwnership()) pool = new BlockPool;

    const std::size_t size = sizeof(AssocEntry) + (text ? text->ByteSize() : 0);
    const auto sizeClass = pool ? BlockPool::ClassOf(size) : BlockPool::kUnpooled;
    void* block =
        sizeClass == BlockPool::kUnpooled ? allocator.AllocateBytes(size) : pool->Allocate(sizeClass);
    auto* entry =
        new (block) AssocEntry{{}, nullptr, array.last, nullptr, keyWord, text != nullptr, sizeClass};
    if (text) std::memcpy(static_cast<void*>(entry + 1), text, text->ByteSize());

    array.index->File(*entry);
    (array.last ? array.last->next : array.first) = entry;
    array.last = entry;
    ++array.count;
    return entry;
}

AssocEntry* GetOrAdd(AssocArrayValue& array, const auto& key) {
    AssocEntry* entry = FindAssocEntry(array, key);
    return entry ? entry : Append(array, key.word, key.Spelling());
}

void FreeEntryBlock(AssocIndex& index, AssocEntry* entry) noexcept {
    if (entry->sizeClass == BlockPool::kUnpooled) return FreeBytes(entry);
    index.pool->Recycle(entry, entry->sizeClass);
}

bool Remove(AssocArrayValue& array, const auto& key) {
    if (!array.index) return false;
    AssocEntry*& link = LinkTo(*array.index, key);
    AssocEntry* entry = link;
    if (!entry) return false;

    link = entry->nextInBucket;
    (entry->previous ? entry->previous->next : array.first) = entry->next;
    (entry->next ? entry->next->previous : array.last) = entry->previous;

    // Releasing the value may run any code, so it comes last, when the array is whole again.
    ValueHolder removed;
    MoveValueRaw(removed, entry->value);
    FreeEntryBlock(*array.index, entry);
    if (--array.count == 0) FreeAssocArray(array);
    return true;
}

void SetItem(AssocArrayValue& array, const auto& key, ValueRecord& value) {
    MakeValueOwned(value);
    ValueRecord& item = GetOrAdd(array, key)->value;
    if (&item == &value) return;
    ValueHolder old;
    MoveValueRaw(old, item);
    MoveValueRaw(item, value);
}

}  // namespace

AssocKeyHash HashAssocKey(std::wstring_view folded) {
    std::uint32_t hash = 0;
    for (const wchar_t unit : folded) hash = (std::rotl(hash, 13) + unit) * AssocIndex::kScatter;
    return static_cast<AssocKeyHash>(hash);
}

AssocEntry* LookupAssocEntry(const AssocArrayValue& array, const ValueRecord& key) {
    return WithKey(key, [&](const auto& normal) { return FindAssocEntry(array, normal); });
}

AssocEntry* LookupAssocEntryResolvingKey(const AssocArrayValue& array, ValueRecord& key) {
    ResolveValueIfFlagged(key, kIndirectMask);
    return LookupAssocEntry(array, key);
}

AssocEntry* LookupAssocEntryByKeyCopy(const AssocArrayValue& array, const ValueRecord& key) {
    return LookupAssocEntry(array, ResolvedCopy(key, kIndirectMask));
}

AssocEntry* LookupAssocEntryByNumber(const AssocArrayValue& array, std::int32_t key) {
    return FindAssocEntry(array, NumberKey{key});
}

AssocEntry* LookupAssocEntryByCountedText(const AssocArrayValue& array, const CountedString* key) {
    return WithKey(key, [&](const TextKey& normal) { return FindAssocEntry(array, normal); });
}

AssocEntry* LookupAssocEntryByText(const AssocArrayValue& array, std::wstring_view key) {
    const FoldedName name(key);
    return FindAssocEntryByFoldedKey(array, name.View(), HashAssocKey(name.View()));
}

AssocEntry* LookupAssocEntryByFoldedText(const AssocArrayValue& array, const CountedString* key,
                                         AssocKeyHash hash) {
    return FindAssocEntryByFoldedKey(array, FoldedName(key->View()).View(), hash);
}

AssocEntry* FindAssocEntryByFoldedKey(const AssocArrayValue& array, std::wstring_view folded,
                                      AssocKeyHash hash) {
    return FindAssocEntry(array, FoldedKey(folded, hash));
}

AssocEntry* GetOrAddAssocEntry(AssocArrayValue& array, const ValueRecord& key) {
    return WithKey(key, [&](const auto& normal) { return GetOrAdd(array, normal); });
}

AssocEntry* GetOrAddAssocEntryResolvingKey(AssocArrayValue& array, ValueRecord& key) {
    ResolveValueIfFlagged(key, kIndirectMask);
    return GetOrAddAssocEntry(array, key);
}

AssocEntry* GetOrAddAssocEntryByKeyCopy(AssocArrayValue& array, const ValueRecord& key) {
    return GetOrAddAssocEntry(array, ResolvedCopy(key, kIndirectMask));
}

AssocEntry* GetOrAddAssocEntryByNumber(AssocArrayValue& array, std::int32_t key) {
    return GetOrAdd(array, NumberKey{key});
}

AssocEntry* GetOrAddAssocEntryByName(AssocArrayValue& array, const CountedString* key) {
    return WithKey(key, [&](const TextKey& normal) { return GetOrAdd(array, normal); });
}

void SetAssocItemByNumber(AssocArrayValue& array, std::int32_t key, ValueRecord& value) {
    SetItem(array, NumberKey{key}, value);
}

void SetAssocItemByName(AssocArrayValue& array, const CountedString* key, ValueRecord& value) {
    WithKey(key, [&](const TextKey& normal) { SetItem(array, normal, value); });
}

bool RemoveAssocEntry(AssocArrayValue& array, const ValueRecord& key) {
    return WithKey(key, [&](const auto& normal) { return Remove(array, normal); });
}

bool RemoveAssocEntryByKeyCopy(AssocArrayValue& array, const ValueRecord& key) {
    return RemoveAssocEntry(array, ResolvedCopy(key, kIndirectMask));
}

bool RemoveAssocEntryByNumber(AssocArrayValue& array, std::int32_t key) {
    return Remove(array, NumberKey{key});
}

bool RemoveAssocEntryByText(AssocArrayValue& array, const CountedString* key) {
    return WithKey(key, [&](const TextKey& normal) { return Remove(array, normal); });
}

bool RemoveAssocEntryByFoldedText(AssocArrayValue& array, std::wstring_view folded, AssocKeyHash hash) {
    return Remove(array, FoldedKey(folded, hash));
}

void RenumberAssocEntries(AssocArrayValue& array) noexcept {
    std::int32_t number = GetOptionBase();
    for (AssocEntry* entry = array.first; entry; entry = entry->next) {
        entry->keyWord = number++;
        entry->hasTextKey = false;
    }
    if (array.index) array.index->Refile(array.first);
}

void FreeAssocArray(AssocArrayValue& array) noexcept {
    const AssocArrayValue doomed = std::exchange(array, {});
    if (!doomed.index) return;
    for (AssocEntry* entry = doomed.first; entry;) {
        ReleaseValueIfOwned(entry->value);
        FreeEntryBlock(*doomed.index, std::exchange(entry, entry->next));
    }
    delete doomed.index->pool;
    FreeBytes(doomed.index);
}

void CopyAssocArray(AssocArrayValue& target, const AssocArrayValue& source) {
    ValueHolder copy;
    InitEmptyAssocValue(copy);
    // A DUPLICATOR may free or change the source, so none runs before all of the source has been read.
    if (HoldAssocCopy(AssocOf(copy), source)) DuplicateHeldObjects(copy);
    target = std::exchange(AssocOf(copy), {});
}

bool HoldAssocCopy(AssocArrayValue& target, const AssocArrayValue& source) {
    CheckStackLimit();
    ValueHolder holder;
    InitEmptyAssocValue(holder);
    AssocArrayValue& copy = AssocOf(holder);
    ReserveAssocEntries(copy, source.count, {});
    bool held = false;
    // The count, not the end of the list, bounds a borrowed payload: its owner may have added entries since.
    for (const AssocEntry* entry = source.first; entry && copy.count < source.count; entry = entry->next) {
        held |= HoldCopyOfValue(Append(copy, entry->keyWord, entry->KeyText())->value, entry->value);
    }
    target = std::exchange(copy, {});
    return held;
}

void ReserveAssocEntries(AssocArrayValue& array, std::uint32_t count, ValueAllocator allocator) {
    if (count <= (array.index ? array.index->Capacity() : 0)) return;
    if (count > kMaxBlockSize / sizeof(AssocEntry)) ThrowOutOfMemory();
    const std::uint32_t buckets =
        std::bit_ceil(std::max(count, AssocIndex::kMinCapacity)) * AssocIndex::kBucketsPerEntry;
    void* block = allocator.AllocateBytes(sizeof(AssocIndex) + buckets * sizeof(AssocEntry*));
    BlockPool* pool = array.index ? array.index->pool : nullptr;
    if (allocator.GivesOwnership()) FreeBytes(array.index);
    array.index = new (block) AssocIndex{static_cast<std::uint32_t>(std::countr_zero(buckets)), pool};
    array.index->Refile(array.first);
}

AssocEntry* AddLoadedAssocEntryByNumber(AssocArrayValue& array, std::int32_t key, ValueAllocator allocator) {
    return Append(array, key, nullptr, allocator);
}

AssocEntry* AddLoadedAssocEntryByName(AssocArrayValue& array, const CountedString* key,
                                      ValueAllocator allocator) {
    return WithKey(key, [&](const TextKey& normal) { return Append(array, normal.word, key, allocator); });
}

}  // namespace engine
