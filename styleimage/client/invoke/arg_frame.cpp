#include "styleimage/client/invoke/arg_frame.h"

#include <utility>

#include "standins/qvlaz/qvlaz.h"

namespace styleimage::client {
namespace {

void TruncateStackTo(std::uint32_t index) noexcept {
    if (index < qvlaz::Stack.top) qvlaz::TruncateStack(index);
}

}  // namespace

// The frame is complete before it is filled, so it unwinds when an argument cannot be marshalled.
CArgFrame::CArgFrame(ArgumentList arguments) : CArgFrame(arguments.size(), arguments.size()) {
    MarshalArguments(*this, arguments);
}

void CArgFrame::Reserve(std::size_t slots, std::size_t secondCount) {
    if (!std::in_range<decltype(count)>(slots)) classlib::ThrowMemoryException();
    engine::ValueStack& stack = qvlaz::Stack;
    base = slots > stack.capacity - stack.top ? qvlaz::GrowStack(slots)
                                              : std::exchange(stack.top, stack.top + slots);
    count = static_cast<std::uint16_t>(slots);
    argumentCount = static_cast<std::uint16_t>(secondCount);
    memberInfo = nullptr;
}

void CArgFrame::Unwind() noexcept {
    TruncateStackTo(base);
}

void CArgFrame::ShrinkTo(std::uint16_t slots) noexcept {
    if (count <= slots) return;
    TruncateStackTo(base + slots);
    count = slots;
}

ValueRecord& CArgFrame::operator[](std::size_t index) const {
    return qvlaz::StackSlot(base + index);
}

void MarshalArguments(CArgFrame& frame, ArgumentList arguments) {
    for (std::size_t i = 0; i < arguments.size() && i < frame.count; ++i) {
        MarshalArgument(frame[i], arguments[i]);
    }
}

}  // namespace styleimage::client
