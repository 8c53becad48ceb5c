#include "syslayer/files/scratch_pool.h"

#include <algorithm>
#include <array>

#include "syslayer/files/captured_error.h"

namespace syslayer {
namespace {

struct Slot {
    char* locked;  ///< Null while the slot is not in use.
    DWORD size;
    HGLOBAL memory;
};

std::array<Slot, kScratchSlots> slots;

void Clear(Slot& slot) {
    if (slot.locked) GlobalUnlock(slot.memory);
    if (slot.memory) GlobalFree(slot.memory);
    slot = {};
}

bool Reserve(Slot& slot, DWORD bytes) {
    if (bytes <= slot.size) return true;
    const HGLOBAL memory = slot.memory ? GlobalReAlloc(slot.memory, bytes, GMEM_MOVEABLE)
                                       : GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (memory) {
        slot = {nullptr, bytes, memory};
    } else {
        CaptureLastError();
        Clear(slot);
    }
    return memory != nullptr;
}

}  // namespace

BOOL InitScratchPool() {
    slots = {};
    return TRUE;
}

BOOL FreeScratchPool() {
    std::ranges::for_each(slots, Clear);
    return TRUE;
}

char* AcquireScratchBuffer(DWORD bytes) {
    const auto slot = std::ranges::find(slots, nullptr, &Slot::locked);
    // A moveable block of no bytes could not be locked.
    if (slot == slots.end() || !Reserve(*slot, std::max<DWORD>(bytes, 1))) return nullptr;
    return slot->locked = static_cast<char*>(GlobalLock(slot->memory));
}

BOOL ReleaseScratchBuffer(const char* buffer) {
    const auto slot = std::ranges::find(slots, buffer, &Slot::locked);
    if (!buffer || slot == slots.end()) return FALSE;
    GlobalUnlock(slot->memory);
    slot->locked = nullptr;
    return TRUE;
}

}  // namespace syslayer
