#include "tests/support/allocation/counted_heap.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <utility>

#include "classlib/exception.h"
#include "classlib/scope_exit.h"

namespace {

constexpr long kNever = -1;
constexpr int kFreedByte = 0xDD;

std::atomic<long> liveBlocks;
std::size_t largestRequest;
long allocationsBeforeFailure = kNever;
bool refusedOne = false;
std::optional<std::size_t> awaitedSize;
std::function<void()> onAwaitedSize;

enum class Ending {
    Completed,
    /// The refused allocation was not needed, or was made up for.
    CompletedDespiteFailure,
    Failed,
};

Ending Attempt(const std::function<void()>& action, long allowedAllocations) {
    const classlib::ScopedValue limit(allocationsBeforeFailure, allowedAllocations);
    refusedOne = false;
    try {
        action();
    } catch (classlib::CMemoryException*) {
        return Ending::Failed;
    }
    return refusedOne ? Ending::CompletedDespiteFailure : Ending::Completed;
}

}  // namespace

void* operator new(std::size_t size) {
    if (awaitedSize == size) {
        awaitedSize.reset();
        std::exchange(onAwaitedSize, nullptr)();
    }
    largestRequest = std::max(largestRequest, size);
    const bool refused = allocationsBeforeFailure != kNever && allocationsBeforeFailure-- == 0;
    refusedOne |= refused;
    void* block = refused ? nullptr : std::malloc(std::max<std::size_t>(size, 1));
    if (!block) classlib::ThrowMemoryException();
    ++liveBlocks;
    return block;
}

void operator delete(void* block) noexcept {
    if (!block) return;
    --liveBlocks;
    std::fill_n(static_cast<volatile unsigned char*>(block), _msize(block), kFreedByte);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

namespace test {

long LiveBlocks() {
    return liveBlocks;
}

std::size_t TakeLargestRequest() {
    return std::exchange(largestRequest, 0);
}

void BeforeRequestOf(std::size_t size, std::function<void()> interruption) {
    onAwaitedSize = std::move(interruption);
    awaitedSize = size;
}

void FailEachAllocation(const std::function<void()>& action, const std::function<void()>& afterFailure) {
    long allowed = 0;
    for (Ending ending; (ending = Attempt(action, allowed)) != Ending::Completed; ++allowed) {
        if (ending == Ending::Failed && afterFailure) afterFailure();
    }
    EXPECT_GT(allowed, 0) << "the action allocates nothing";
}

void ExpectNoLeakUnderFailure(const std::function<void()>& action) {
    action();  // Whatever is allocated once and kept for good.
    long before = 0;
    long leaked = 0;
    const auto measure = [&] { leaked += LiveBlocks() - before; };
    FailEachAllocation(
        [&] {
            before = LiveBlocks();
            action();
            measure();
        },
        measure);
    EXPECT_EQ(leaked, 0);
}

}  // namespace test
