// The engine finds out that the machine stack is running low before the processor does. Every function that
// recurses over outside data calls CheckStackLimit, which raises an ordinary error while there is still room
// to unwind, release values and call the system.
#pragma once

#include <cstdint>

namespace engine {

/// The soft limit lies this far above the low end of the thread's stack.
inline constexpr std::uintptr_t kStackReserve = 128 * 1024;

/// Replaces even a pending error by "out of stack", and needs no memory to do so.
[[noreturn, gnu::cold]] void RaiseStackExhausted();

/// True from RaiseStackExhausted until RestoreStackGuardPage finds the stack unwound; errors get no place
/// then.
bool IsStackExhausted() noexcept;

/// Makes sure that a real overflow on this thread, in code that tests no limit, can be survived.
void PrepareStackGuardPage() noexcept;

/// For catch sites, once the stack has unwound: prepares the thread for its next overflow, and gives the
/// error its place. Does nothing unless the stack was exhausted.
void RestoreStackGuardPage() noexcept;

/// The lowest address of the calling thread's stack. It is read from the thread's environment block, as
/// GetCurrentThreadStackLimits does, so the limit is right on whichever thread enters the engine.
inline std::uintptr_t StackLowEnd() noexcept {
    std::uintptr_t address;
    asm("movl %%fs:0xE0C, %0" : "=r"(address));
    return address;
}

inline std::uintptr_t StackPosition() noexcept {
    std::uintptr_t address;
    asm volatile("movl %%esp, %0" : "=r"(address));
    return address;
}

inline bool IsStackLow() noexcept {
    return StackPosition() - StackLowEnd() < kStackReserve;
}

inline void CheckStackLimit() {
    if (IsStackLow()) [[unlikely]]
        RaiseStackExhausted();
}

}  // namespace engine
