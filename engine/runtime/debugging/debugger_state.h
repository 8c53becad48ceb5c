// What the engine knows of a debugger. One is registered and activated through the MacroEngine object. The
// engine keeps these settings but never calls the debugger, so code runs alike with and without one, and a
// breakpoint does not stop it.
#pragma once

#include <cstdint>

#include "engine/values/conversion/object_conversions.h"

namespace engine::runtime {

class Unit;

struct DebuggerState {
    // Bits of `activation`.
    static constexpr std::uint8_t kActiveMask = 0x0F;
    static constexpr std::uint8_t kSkipNestedUnits = 0x10;

    // Bits of `stateWord`.
    static constexpr std::uint32_t kNotifyArguments = 0x04;
    static constexpr std::uint32_t kBreakRequested = 0x20;
    static constexpr std::uint32_t kLeaveNestedUnit = 0x100;

    ObjectPtr object;              ///< Null until one is registered.
    const Unit* module = nullptr;  ///< The unit that registered it; for comparing only.
    std::uint8_t activation = 0;
    std::uint32_t activityCount = 0;  ///< Positive while the debugger has control.
    bool debugFlag = false;
    std::uint32_t stateWord = 0;

    void UpdateDebugFlag() { debugFlag = object && (activation & kActiveMask) != 0; }
    void RequestBreak() { stateWord |= kBreakRequested; }
    bool SkipsNestedUnits() const { return (activation & kSkipNestedUnits) != 0; }
    bool WantsArguments() const { return debugFlag && (stateWord & kNotifyArguments) != 0; }
};

extern constinit DebuggerState debugger;

/// An argument of a member's call has been bound, and its node is the one under evaluation.
void NotifyArgumentBound();

}  // namespace engine::runtime
