// A global operator new that counts its blocks and can be made to fail. Blocks are overwritten when they are
// freed, so that a late read shows. Link the test with `counted_heap`.
#pragma once

#include <cstddef>
#include <functional>

namespace test {

/// The blocks that have been allocated and not freed.
long LiveBlocks();

/// The size of the largest request since the last call.
std::size_t TakeLargestRequest();

/// Calls `interruption` once, just before the next request of exactly `size` bytes.
void BeforeRequestOf(std::size_t size, std::function<void()> interruption);

/// Runs `action` with its first allocation failing, then with its second, and so on until it gets through
/// with none failing. A failure that the action does not make up for must end as the memory exception;
/// `afterFailure` then checks what is left.
void FailEachAllocation(const std::function<void()>& action, const std::function<void()>& afterFailure = {});

/// The same for an action that frees all it allocates, and that may therefore leak nothing when it fails.
void ExpectNoLeakUnderFailure(const std::function<void()>& action);

}  // namespace test
