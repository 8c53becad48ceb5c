// The slots of one call on the engine DLL's value stack, the first argument lowest. A frame is a local object
// of the caller; frames nest strictly, and each gives back its slots and all above them when it goes.
#pragma once

#include <cstddef>

#include "engine/values/stack/stack_layout.h"
#include "styleimage/client/invoke/typed_arg.h"

namespace styleimage::client {

class CArgFrame : public engine::ArgFrameLayout {
public:
    /// Reserves a slot for each argument and marshals them.
    explicit CArgFrame(ArgumentList arguments = {});
    /// Reserves empty slots.
    CArgFrame(std::size_t slots, std::size_t secondCount) { Reserve(slots, secondCount); }
    CArgFrame(const CArgFrame&) = delete;
    CArgFrame& operator=(const CArgFrame&) = delete;
    ~CArgFrame() { Unwind(); }

    /// Starts the frame at the top of the stack. It must hold no slots.
    void Reserve(std::size_t slots, std::size_t secondCount);
    void Unwind() noexcept;
    /// Gives back the slots that a callee has added behind the first `slots`.
    void ShrinkTo(std::uint16_t slots) noexcept;

    ValueRecord& operator[](std::size_t index) const;

    /// The frame as the slots of an engine object take it.
    engine::CArgFrame& ForEngine() { return reinterpret_cast<engine::CArgFrame&>(*this); }
};

static_assert(sizeof(CArgFrame) == 12);

/// A caller's frame for the length of one call, or an empty one for null. A member adds slots for the
/// optional arguments that were left out; they go when the call ends, so the caller finds the frame as large
/// as it was.
class LentFrame {
public:
    explicit LentFrame(CArgFrame* frame) : frame_(frame ? *frame : empty_), slots_(frame_.count) {}
    ~LentFrame() { frame_.ShrinkTo(slots_); }

    CArgFrame& operator*() const { return frame_; }

private:
    CArgFrame empty_;
    CArgFrame& frame_;
    std::uint16_t slots_;
};

/// Fills the frame's empty slots. An argument for which it has no slot is dropped.
void MarshalArguments(CArgFrame& frame, ArgumentList arguments);

}  // namespace styleimage::client
