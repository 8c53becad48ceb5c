// The arguments of the running procedure by position from 0, including those beyond its parameters. Each of
// these is an error while no procedure is running.
#pragma once

#include <cstdint>

#include "engine/values/record/value_record.h"

namespace engine::runtime {

std::uint32_t RunningArgumentCount();

/// Overwrites `value` with what the argument stands for, which it may only borrow; nil for no such argument.
void GetRunningArgument(std::uint32_t index, ValueRecord& value);

// These assign to what the argument refers to, and are an error when it is missing or a plain value. The
// value may give up its payload; the caller still releases it.

void LetRunningArgument(std::uint32_t index, ValueRecord& value);
void SetRunningArgument(std::uint32_t index, ValueRecord& value);

}  // namespace engine::runtime
