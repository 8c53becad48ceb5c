// Reporting an error must not fail in its turn.
#pragma once

#include "classlib/exception.h"

namespace engine {

/// Runs a step that adds a text to an error. When memory runs out, the error does without it.
template <class Step>
bool TryErrorStep(Step step) noexcept {
    return classlib::CatchAll(false, [&] {
        step();
        return true;
    });
}

}  // namespace engine
