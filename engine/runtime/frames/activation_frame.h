// The record of one running procedure. It lies on the machine stack of the call, and is the current frame
// from its construction to its destruction. Its parameters are the slots of the caller's argument frame and
// its locals are reserved above them, so entering a procedure takes no heap.
#pragma once

#include <cstdint>

#include "engine/compiler/code/procedure_header.h"
#include "engine/compiler/code/statement_nodes.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/stack/arg_frame.h"
#include "engine/values/state/running_code.h"

namespace engine::runtime {

class Unit;
struct ForEachRecord;

class ActivationFrame {
public:
    /// Without a procedure, the frame only gives a fragment's code its module.
    ActivationFrame(const compiler::BodyHeader* header, Unit& unit, const CArgFrame& arguments,
                    ValueRecord& resultSlot)
        : slotBases_{arguments.base, 0},
          procedure(header),
          module(&unit),
          result(&resultSlot),
          argumentCount(arguments.count) {
        EnterFrame();
    }
    ActivationFrame(const ActivationFrame&) = delete;
    ActivationFrame& operator=(const ActivationFrame&) = delete;
    ~ActivationFrame() { LeaveFrame(); }

    /// In the order of the node kinds that name them.
    enum class SlotArea { Arguments, Locals };

    ValueRecord& Slot(SlotArea area, std::uint32_t position) const {
        const SlotRun& run = runs_[static_cast<int>(area)];
        if (position < run.room) [[likely]]
            return run.first[position];
        return EngineValueStack()[slotBases_[static_cast<int>(area)] + position];
    }
    ValueRecord& Argument(std::uint32_t position) const { return Slot(SlotArea::Arguments, position); }
    ValueRecord& Local(std::uint32_t position) const { return Slot(SlotArea::Locals, position); }
    ValueRecord& StaticLocal(std::uint32_t position) const { return procedure->staticValues[position]; }

private:
    /// The slots of an area that share the block of its first one, which are reached without the list of
    /// blocks. A block never moves, so the address holds for the life of the frame.
    struct SlotRun {
        ValueRecord* first = nullptr;
        std::uint32_t room = 0;
    };

    std::uint32_t& LocalsBase() { return slotBases_[static_cast<int>(SlotArea::Locals)]; }

    static SlotRun RunFrom(std::uint32_t base) {
        const ValueStack& stack = EngineValueStack();
        if (base >= stack.capacity) return {};
        return {&stack[base], ValueStack::kBlockSlots - base % ValueStack::kBlockSlots};
    }

    void EnterFrame() {
        CheckStackLimit();
        LocalsBase() = ReserveValueSlots(EngineValueStack(), procedure ? procedure->LocalCount() : 0);
        runs_[static_cast<int>(SlotArea::Arguments)] =
            RunFrom(slotBases_[static_cast<int>(SlotArea::Arguments)]);
        runs_[static_cast<int>(SlotArea::Locals)] = RunFrom(LocalsBase());
        RunningCode().frame = this;
    }

    void LeaveFrame() noexcept {
        RunningCode().frame = previous;
        TruncateValueStack(EngineValueStack(), LocalsBase());
    }

    std::uint32_t slotBases_[2];
    SlotRun runs_[2];

public:
    const compiler::BodyHeader* const procedure;
    Unit* const module;
    ValueRecord* const result;
    const std::uint32_t argumentCount;
    ActivationFrame* const previous = RunningCode().frame;
    const Node* const savedNode = RunningCode().node;  ///< The call, in the code of the previous frame.

    /// The EXIT, CONTINUE or RESUME that is on its way to its statement. It is the frame's own, so that it
    /// can neither outlive the procedure nor be disturbed by code that runs while values are being released.
    compiler::JumpCode loopControl = compiler::JumpCode::None;
    ForEachRecord* forEach = nullptr;  ///< The innermost FOREACH statement that is running.
    Unit* attachedUnits = nullptr;     ///< The innermost of the nested units that are attached to the frame.
};

/// For code that only runs inside a frame.
inline ActivationFrame& CurrentFrame() {
    return *RunningCode().frame;
}

}  // namespace engine::runtime
