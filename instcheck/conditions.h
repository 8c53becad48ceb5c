// The answer to the installer. Installation stops when its package cannot be read, when the machine carries
// an old environment, or when a conflicting product is installed; each refusal is shown as a warning.
#pragma once

#include "instcheck/messages.h"

namespace instcheck {

enum class Verdict { Failed = -1, Continue = 6, Stop = 7 };

Verdict CheckConditions(const Caller& caller) noexcept;

}  // namespace instcheck
