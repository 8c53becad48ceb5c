// An associative array holds values under integer and text keys, and remembers the order in which they were
// added. Texts that fold alike are one key, spelled as it was first given. Entries never move, so a pointer
// to one is good until that entry is removed. Lookup, insertion and removal take constant time.
//
// A key that is given as a value is an integer if the value is nil, a boolean or a number, and else its text.
// An operation that runs out of memory leaves the array as it was.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/values/record/container_payloads.h"
#include "engine/values/record/value_record.h"
#include "engine/values/text/string_layout.h"
#include "engine/values/text/value_allocator.h"

namespace engine {

/// One block; a text key follows it as a counted string.
struct AssocEntry {
    ValueRecord value;
    AssocEntry* next;  ///< In insertion order.
    AssocEntry* previous;
    AssocEntry* nextInBucket;
    std::int32_t keyWord;  ///< An integer key, or the hash of a text key.
    bool hasTextKey;
    std::uint8_t sizeClass;  ///< In the array's pool, if the block came from there.

    /// Null for an integer key.
    const CountedString* KeyText() const {
        return hasTextKey ? reinterpret_cast<const CountedString*>(this + 1) : nullptr;
    }
};

/// What the index files a text key under. It is not HashName, which gives "key1" to "key99999" only a few
/// thousand different values.
enum class AssocKeyHash : std::int32_t {};
AssocKeyHash HashAssocKey(std::wstring_view folded);

// Lookup: null when there is no such key. The ResolvingKey forms resolve an indirect key in place, the
// ByKeyCopy forms a copy of it.

AssocEntry* LookupAssocEntry(const AssocArrayValue& array, const ValueRecord& key);
AssocEntry* LookupAssocEntryResolvingKey(const AssocArrayValue& array, ValueRecord& key);
AssocEntry* LookupAssocEntryByKeyCopy(const AssocArrayValue& array, const ValueRecord& key);
AssocEntry* LookupAssocEntryByNumber(const AssocArrayValue& array, std::int32_t key);
AssocEntry* LookupAssocEntryByCountedText(const AssocArrayValue& array, const CountedString* key);
AssocEntry* LookupAssocEntryByText(const AssocArrayValue& array, std::wstring_view key);
/// For a caller that has the hash already; the key is folded here.
AssocEntry* LookupAssocEntryByFoldedText(const AssocArrayValue& array, const CountedString* key,
                                         AssocKeyHash hash);
AssocEntry* FindAssocEntryByFoldedKey(const AssocArrayValue& array, std::wstring_view folded,
                                      AssocKeyHash hash);

// The rest change the array, which must own its payload.

// A missing entry is added last, with a nil value.

AssocEntry* GetOrAddAssocEntry(AssocArrayValue& array, const ValueRecord& key);
AssocEntry* GetOrAddAssocEntryResolvingKey(AssocArrayValue& array, ValueRecord& key);
AssocEntry* GetOrAddAssocEntryByKeyCopy(AssocArrayValue& array, const ValueRecord& key);
AssocEntry* GetOrAddAssocEntryByNumber(AssocArrayValue& array, std::int32_t key);
AssocEntry* GetOrAddAssocEntryByName(AssocArrayValue& array, const CountedString* key);

// The entry takes over what `value` owns and duplicates what it borrows.

void SetAssocItemByNumber(AssocArrayValue& array, std::int32_t key, ValueRecord& value);
void SetAssocItemByName(AssocArrayValue& array, const CountedString* key, ValueRecord& value);

// False when there is no such key.

bool RemoveAssocEntry(AssocArrayValue& array, const ValueRecord& key);
bool RemoveAssocEntryByKeyCopy(AssocArrayValue& array, const ValueRecord& key);
bool RemoveAssocEntryByNumber(AssocArrayValue& array, std::int32_t key);
bool RemoveAssocEntryByText(AssocArrayValue& array, const CountedString* key);
bool RemoveAssocEntryByFoldedText(AssocArrayValue& array, std::wstring_view folded, AssocKeyHash hash);

/// Replaces the keys by integers that count up from the option base, in insertion order.
void RenumberAssocEntries(AssocArrayValue& array) noexcept;

/// Releases the entries and leaves the payload empty.
void FreeAssocArray(AssocArrayValue& array) noexcept;

/// Overwrites the target with a deep copy. It may be the source, which then stops borrowing; a failure leaves
/// it as it was.
void CopyAssocArray(AssocArrayValue& target, const AssocArrayValue& source);
/// As HoldArrayCopy.
bool HoldAssocCopy(AssocArrayValue& target, const AssocArrayValue& source);

// Building an array from a stream or as a constant, with all its memory from one allocator. One that is built
// in an arena must never be changed otherwise, nor freed.

/// Sizes the index for `count` entries at once. Without it the index grows as they are added.
void ReserveAssocEntries(AssocArrayValue& array, std::uint32_t count, ValueAllocator allocator);

/// Adds a nil entry even if the key is there already; the new entry then hides the old one from lookups.
AssocEntry* AddLoadedAssocEntryByNumber(AssocArrayValue& array, std::int32_t key, ValueAllocator allocator);
AssocEntry* AddLoadedAssocEntryByName(AssocArrayValue& array, const CountedString* key,
                                      ValueAllocator allocator);

}  // namespace engine
