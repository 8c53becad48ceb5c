#include "engine/values/errors/stack_limit.h"

#include "classlib/scope_exit.h"
#include "classlib/win32.h"
#include "engine/values/errors/current_error.h"
#include "engine/values/errors/error_place.h"

namespace engine {
namespace {

constexpr std::uintptr_t kPageSize = 0x1000;
/// What the system keeps back, below the guard page, for dispatching a real overflow.
constexpr ULONG kOverflowRoom = 32 * 1024;
/// How far above the guard page the stack has to be before the engine carries on as usual.
constexpr std::uintptr_t kWorkingRoom = 0x5000;
static_assert(kOverflowRoom + kPageSize + kWorkingRoom < kStackReserve);

constinit bool stackExhausted = false;
constinit DWORD armedThread = 0;

std::uintptr_t GuardPageAddress() {
    return StackLowEnd() + kOverflowRoom;
}

bool HasWorkingRoom() {
    return StackPosition() >= GuardPageAddress() + kPageSize + kWorkingRoom;
}

/// An overflow uses the guard page up, and the system does not put it back: the next would end the process.
void ArmGuardPage() {
    ULONG guarantee = kOverflowRoom;
    SetThreadStackGuarantee(&guarantee);
    // This fails where the stack has never grown so far, and there the system's own guard page still stands.
    DWORD oldProtection;
    VirtualProtect(reinterpret_cast<void*>(GuardPageAddress()), kPageSize, PAGE_READWRITE | PAGE_GUARD,
                   &oldProtection);
    armedThread = GetCurrentThreadId();
}

}  // namespace

void RaiseStackExhausted() {
    stackExhausted = true;
    const classlib::ScopedValue noArgument{CurrentArgumentContext(), {}};
    ReplaceCurrentError(ErrorPartsFromTable(EngineError::StackExhausted));
    throw &CurrentError();
}

bool IsStackExhausted() noexcept {
    return stackExhausted;
}

void PrepareStackGuardPage() noexcept {
    if (armedThread != GetCurrentThreadId() && HasWorkingRoom()) ArmGuardPage();
}

void RestoreStackGuardPage() noexcept {
    if (!stackExhausted || !HasWorkingRoom()) return;
    ArmGuardPage();
    stackExhausted = false;
    if (CurrentError().raised.line == 0 && IsCodeRunning()) SetPlaceFromRunningNode(CurrentError());
}

}  // namespace engine
