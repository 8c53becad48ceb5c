// The slots of one call on the value stack. A frame is a local object of the caller; frames nest strictly,
// and each gives back its own slots and all above them when it goes, also when an error unwinds through it.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/values/memory/heap.h"
#include "engine/values/stack/value_stack.h"

namespace engine {

class CArgFrame : public ArgFrameLayout {
public:
    static constexpr std::uint32_t kMaxSlots = std::numeric_limits<std::uint16_t>::max();

    /// A property put has one slot more than it has arguments.
    CArgFrame(std::uint32_t slots, std::uint32_t arguments) {
        count = CheckedCount(slots);
        argumentCount = static_cast<std::uint16_t>(arguments);
        base = ReserveValueSlots(EngineValueStack(), slots);
    }
    explicit CArgFrame(std::uint32_t arguments = 0) : CArgFrame(arguments, arguments) {}
    CArgFrame(const CArgFrame&) = delete;
    CArgFrame& operator=(const CArgFrame&) = delete;
    ~CArgFrame() { TruncateValueStack(EngineValueStack(), base); }

    static CArgFrame ReserveArgs(std::uint32_t arguments) { return CArgFrame(arguments); }

    ValueRecord& operator[](std::uint32_t index) const { return EngineValueStack()[base + index]; }

    /// Grows the topmost frame to `slots`, for optional arguments that the caller left out.
    void Extend(std::uint32_t slots) {
        if (slots <= count) return;
        ReserveValueSlots(EngineValueStack(), CheckedCount(slots) - count);
        count = static_cast<std::uint16_t>(slots);
    }

private:
    static std::uint16_t CheckedCount(std::uint32_t slots) {
        if (slots > kMaxSlots) ThrowOutOfMemory();
        return static_cast<std::uint16_t>(slots);
    }
};

}  // namespace engine
