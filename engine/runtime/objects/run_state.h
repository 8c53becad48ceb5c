// What a compiled unit reports about the setting in which it runs: the names and the level for the place of
// an error, and the objects of its host. A unit with a host asks the host. All others share one of two
// constant objects, which know only their level.
#pragma once

#include <cstdint>

#include "engine/values/objects/engine_object.h"

namespace engine::runtime {

inline constexpr std::uint32_t kTopLevel = 1;
/// Of a unit that was created while a macro was running.
inline constexpr std::uint32_t kNestedLevel = 2;

struct IRunState : IUnknown {
    // Slots 3 and 4: either may be null.
    virtual const CountedString* __stdcall GetObjectName() = 0;
    virtual const CountedString* __stdcall GetMacroName() = 0;
    /// Slot 5.
    virtual std::uint32_t __stdcall GetLevel() = 0;
    /// Slot 6: a new reference to the host's object of that name, or null.
    virtual IEngineObject* __stdcall FindHostObject(const wchar_t* foldedName, std::uint32_t hash) = 0;
    /// Slot 7: the host's default object, without a new reference, or null.
    virtual IEngineObject* __stdcall GetHostValue() = 0;
};

IRunState& TopLevelRunState() noexcept;
IRunState& NestedRunState() noexcept;

}  // namespace engine::runtime
