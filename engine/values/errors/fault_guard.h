// The last line of defence: a hardware fault inside a guarded call, in the engine or in an object that it
// calls, becomes an engine error.
//
// This compiler cannot throw from a fault handler. So the handler only resumes execution at the guard, and
// the guard raises the error. The destructors in between do not run: the guard truncates the value stack and
// puts the engine's process-wide words back itself, and what the abandoned frames held on the heap is lost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

namespace detail {
void CallGuarded(void (*function)(void*), void* context);
}

/// Put it inside the `try` of a catch site. Engine errors and other C++ exceptions pass through it.
template <class Action>
void CallGuarded(Action action) {
    detail::CallGuarded([](void* context) { (*static_cast<Action*>(context))(); }, &action);
}

/// Names a process-wide variable that scope guards keep, so that a guarded call can restore it after a fault.
/// Define one, at namespace scope, beside each such variable. The value model registers its own.
class RestoredAfterFault {
public:
    template <class Variable>
    explicit RestoredAfterFault(Variable& variable) : RestoredAfterFault(&variable, sizeof(variable)) {
        static_assert(std::is_trivially_copyable_v<Variable>);
    }
    RestoredAfterFault(const RestoredAfterFault&) = delete;
    RestoredAfterFault& operator=(const RestoredAfterFault&) = delete;

private:
    friend class StateSnapshot;

    RestoredAfterFault(void* variable, std::size_t size) noexcept;

    void* variable_;
    std::size_t size_;
    const RestoredAfterFault* next_;
};

/// Raises the engine error of a structured exception's code. Returns for a code that has none, and when it is
/// called while it is already at work.
void TranslateStructuredException(std::uint32_t code);

}  // namespace engine
