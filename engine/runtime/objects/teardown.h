// Releasing many things, where any one release may raise or fault. The walk always finishes, and only then is
// the first failure raised.
#pragma once

#include "engine/values/errors/current_error.h"
#include "engine/values/errors/fault_guard.h"

namespace engine::runtime {

class Teardown {
public:
    template <class Step>
    void Run(Step step) noexcept {
        try {
            CallGuarded(step);
        } catch (...) {
            // The first failure stays pending, so later ones are dropped.
            RecordCaughtException();
            failed_ = true;
        }
    }

    /// Raises the first failure, if there was one.
    void Finish() const {
        if (failed_) RethrowCurrentError();
    }

private:
    bool failed_ = false;
};

/// For destructors, which have nobody to tell. An error that was pending before stays pending.
template <class Step>
void IgnoreFailure(Step step) noexcept {
    const bool wasPending = IsErrorPending();
    Teardown{}.Run(step);
    if (!wasPending && IsErrorPending()) ClearPendingError();
}

}  // namespace engine::runtime
