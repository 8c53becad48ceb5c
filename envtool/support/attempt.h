// The tool reports nothing, so every exception ends as a plain "that did not work".
#pragma once

#include "classlib/exception.h"
#include "engine/values/errors/current_error.h"

namespace envtool {

/// The result of `action`, or false (null, empty) when it throws.
template <typename Action>
auto Attempt(Action action) noexcept -> decltype(action()) {
    try {
        return action();
    } catch (...) {
        classlib::ConsumeException();
        engine::ClearPendingError();
        return {};
    }
}

}  // namespace envtool
