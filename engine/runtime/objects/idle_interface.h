// A source of named entries that never has any, for a host that has to hand one over and has nothing to
// offer.
#pragma once

#include <cstdint>

#include "engine/values/objects/engine_object.h"

namespace engine::runtime {

struct IIdleInterface : IUnknown {
    /// Always 0.
    virtual std::uint32_t __stdcall GetCount() = 0;
    /// Does nothing.
    virtual void __stdcall Clear() = 0;
    /// Overwrites `result` with an empty associative array.
    virtual void __stdcall List(ValueRecord& result) = 0;
};

/// The one instance; references to it need no counting.
IIdleInterface& IdleInterface() noexcept;

}  // namespace engine::runtime
