// A global operator new for which misuse of a block does not go unnoticed.
//
// Every block has a slot of whole pages to itself and ends, but for its alignment, at an inaccessible page:
// to read or write past it is a fault. Changing a page's protection is too dear to do for each block, so
// slots are set up once and used again. A freed block is therefore not inaccessible, but poisoned and kept
// out of use: a pointer read from it faults, and a write to it shows when the quarantine ends. Damage is a
// finding.
//
// A request beyond a megabyte, or beyond the slots of its size, gets the memory exception. For one thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace fuzz {

inline constexpr std::size_t kBlockAlignment = 8;

/// The blocks that have been allocated and not freed.
long LiveBlocks();
/// The number of requests so far.
std::uint64_t RequestCount();
/// The request that finds RequestCount at this number fails.
void RefuseRequest(std::uint64_t number);
void RefuseNoRequest();

/// Checks the blocks that were freed since the last call, and lets their slots be used again.
void EndQuarantine();

/// A copy whose very last byte lies against the inaccessible page.
template <class Item>
class GuardedCopy {
public:
    explicit GuardedCopy(std::span<const Item> items) {
        constexpr std::size_t kStep = kBlockAlignment / sizeof(Item);
        const std::size_t count = (items.size() / kStep + 1) * kStep;
        block_ = std::make_unique_for_overwrite<Item[]>(count);
        items_ = std::span{block_.get(), count}.last(items.size());
        std::ranges::copy(items, items_.begin());
    }

    const Item* data() const { return items_.data(); }
    std::size_t size() const { return items_.size(); }

private:
    std::unique_ptr<Item[]> block_;
    std::span<Item> items_;
};

}  // namespace fuzz
