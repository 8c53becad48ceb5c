// The server reports no failures: a step that fails is given up, and the work goes on with the next.
#pragma once

#include "classlib/exception.h"
#include "styleimage/client/invoke/error_capture.h"

namespace styleimage::server {

/// Runs the step. When it throws, the engine's error is cleared too, so that the next call starts clean.
template <typename Step>
void Attempt(Step step) noexcept {
    if (!classlib::CatchAll(false, [&] { return step(), true; })) client::ResetErrorState();
}

}  // namespace styleimage::server
