/*
 * Replaces operator new and delete with a heap that exposes stray writes. Each block with its
 * padding ends at a page that was never committed, so running past it faults at once, while poison
 * shows writes just before it, in its padding or after it was freed. A request is counted, perhaps
 * refused, and served by the smallest fitting pool; a freed block waits in quarantine until its
 * poison is checked and its slot may be used again. Pools and counters have no locks, so only one
 * thread may allocate or free at a time.
 */
#include "tests/fuzz/harness/guard_heap.h"

#include <array>
#include <bit>
#include <new>
#include <utility>

#include "classlib/exception.h"
#include "tests/fuzz/harness/findings.h"

namespace fuzz {
namespace {

constexpr std::size_t kPageSize = 0x1000;
/// The addresses that each pool has.
constexpr std::size_t kPoolSize = 32 << 20;
/// Poisoned bytes in front of a block.
constexpr std::size_t kMargin = 16;
constexpr std::uint8_t kPoisonByte = 0xDD;
constexpr std::uint32_t kPoisonWord = 0xDDDDDDDD;
constexpr std::uint64_t kNever = UINT64_MAX;

/// Lies at the start of its slot, as far from the block as can be.
struct SlotHead {
    // Links the free or the quarantined list, and is null while the block is live.
    SlotHead* next;
    // The size asked for, not rounded up, because Free checks the padding behind it. It is kept
    // after the free for the check that ends the quarantine.
    std::size_t size;
    bool isLive;
};

// Rounds up; the mask needs an alignment that is a power of two.
constexpr std::size_t Aligned(std::size_t size) {
    return (size + kBlockAlignment - 1) & ~(kBlockAlignment - 1);
}

constexpr std::size_t kOverhead = Aligned(sizeof(SlotHead)) + kMargin;

std::span<std::uint32_t> WordsAt(std::uint8_t* bytes, std::size_t size) {
    return {reinterpret_cast<std::uint32_t*>(bytes), size / sizeof(std::uint32_t)};
}

void Poison(std::span<std::uint32_t> words) {
    // Volatile keeps the compiler from dropping writes to memory that the program is done with.
    for (volatile std::uint32_t& word : words) word = kPoisonWord;
}

bool IsPoisoned(std::span<std::uint32_t> words) {
    return std::all_of(words.data(), words.data() + words.size(),
                       [](std::uint32_t word) { return word == kPoisonWord; });
}

/// The slots of one size.
class Pool {
public:
    constexpr explicit Pool(std::size_t pages) : capacity_(pages * kPageSize) {}

    bool Holds(const void* block) const { return block >= base_ && block < unused_; }

    /// Null when all slots are taken.
    void* Allocate(std::size_t size) {
        // Prefers a new slot to a quarantined one, so that freed blocks stay watched for as long
        // as there is room.
        if (!free_ && !AddSlot()) EndQuarantine();
        if (!free_) return nullptr;
        SlotHead& slot = *std::exchange(free_, free_->next);
        slot = {nullptr, size, true};
        std::uint8_t* block = BlockOf(slot);
        Poison(WordsAt(block - kMargin, kMargin));
        Poison(WordsAt(EndOf(slot) - kBlockAlignment, kBlockAlignment));
        return block;
    }

    void Free(std::uint8_t* block) {
        // Slots start at multiples of the stride. In the one-page pool that is 0x2000, so a block
        // at offset 0x2FF0 leaves 0xFF0 and its slot starts at 0x2000.
        auto& slot = *reinterpret_cast<SlotHead*>(block - (block - base_) % Stride());
        // A second free is caught here, as the head stays in place during quarantine with isLive
        // false.
        if (!slot.isLive || block != BlockOf(slot)) {
            ReportFinding("heap damage: what is freed is not a live block");
        }
        if (!IsPoisoned(WordsAt(block - kMargin, kMargin)) ||
            std::any_of(block + slot.size, EndOf(slot), [](auto byte) { return byte != kPoisonByte; })) {
            ReportFinding("heap damage: a write beside a block");
        }
        Poison(WordsAt(block, Aligned(slot.size)));
        slot.isLive = false;
        slot.next = std::exchange(quarantined_, &slot);
    }

    void EndQuarantine() {
        while (quarantined_) {
            SlotHead& slot = *std::exchange(quarantined_, quarantined_->next);
            if (!IsPoisoned(WordsAt(BlockOf(slot), Aligned(slot.size)))) {
                ReportFinding("heap damage: a write to a freed block");
            }
            slot.next = std::exchange(free_, &slot);
        }
    }

private:
    /// The page behind each slot is never committed.
    std::size_t Stride() const { return capacity_ + kPageSize; }
    std::uint8_t* EndOf(SlotHead& slot) const { return reinterpret_cast<std::uint8_t*>(&slot) + capacity_; }
    std::uint8_t* BlockOf(SlotHead& slot) const { return EndOf(slot) - Aligned(slot.size); }

    bool AddSlot() {
        if (!base_) {
            base_ = unused_ =
                static_cast<std::uint8_t*>(VirtualAlloc(nullptr, kPoolSize, MEM_RESERVE, PAGE_NOACCESS));
            Require(base_, "no room for the guarded heap");
        }
        // The one-page pool has room for 4096 slots, 32 MiB at 8 KiB each; the 256-page pool has
        // room for 31.
        if (unused_ + Stride() > base_ + kPoolSize) return false;
        // Fresh pages are zero, so the head's next is null and the free list holds just this slot.
        free_ = static_cast<SlotHead*>(VirtualAlloc(unused_, capacity_, MEM_COMMIT, PAGE_READWRITE));
        if (free_) unused_ += Stride();
        return free_;
    }

    const std::size_t capacity_;
    std::uint8_t* base_ = nullptr;
    std::uint8_t* unused_ = nullptr;
    SlotHead* free_ = nullptr;
    SlotHead* quarantined_ = nullptr;
};

// Initialized at compile time, so that operator new already works for globals that are constructed
// before main.
constinit std::array pools{Pool(1),  Pool(2),  Pool(4),   Pool(8),  Pool(16),
                           Pool(32), Pool(64), Pool(128), Pool(256)};
constinit long liveBlocks = 0;
constinit std::uint64_t requestCount = 0;
constinit std::uint64_t refusedRequest = kNever;

void* Allocate(std::size_t size) {
    // Refused requests count too. The size is tested before it is rounded, which would wrap a huge
    // one to almost nothing.
    if (requestCount++ == refusedRequest || size >= kPoolSize) return nullptr;
    // Pool n has 2 to the power n pages. With the overhead, up to 4096 bytes give 0, 4097 give 1
    // for two pages, and 8193 give 2 for four.
    const std::size_t index = std::bit_width((Aligned(size) + kOverhead - 1) / kPageSize);
    void* block = index < pools.size() ? pools[index].Allocate(size) : nullptr;
    if (block) ++liveBlocks;
    return block;
}

void Free(void* block) {
    const auto pool = std::ranges::find_if(pools, [block](const Pool& one) { return one.Holds(block); });
    Require(pool != pools.end(), "heap damage: what is freed is not on the heap");
    pool->Free(static_cast<std::uint8_t*>(block));
    --liveBlocks;
}

}  // namespace

long LiveBlocks() {
    return liveBlocks;
}

std::uint64_t RequestCount() {
    return requestCount;
}

void RefuseRequest(std::uint64_t number) {
    refusedRequest = number;
}

void RefuseNoRequest() {
    refusedRequest = kNever;
}

void EndQuarantine() {
    for (Pool& pool : pools) pool.EndQuarantine();
}

}  // namespace fuzz

// The array form forwards here by default, so arrays are guarded as well.
void* operator new(std::size_t size) {
    void* block = fuzz::Allocate(size);
    if (!block) classlib::ThrowMemoryException();
    return block;
}

void operator delete(void* block) noexcept {
    // Deleting null is allowed, but no pool holds null, so Free would report it.
    if (block) fuzz::Free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
