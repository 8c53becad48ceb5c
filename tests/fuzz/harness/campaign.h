// Feeds inputs to a reader and looks, after each, for what the fault handler and the heap cannot see by
// themselves: a leak, a foreign exception, the internal error, and engine state that was left behind.
#pragma once

#include <cstdint>

#include "tests/fuzz/harness/reader.h"

namespace fuzz {

struct Tally {
    std::uint32_t accepted = 0;
    std::uint32_t starved = 0;  ///< Read a second time, with one allocation failing.
};

/// The same seed gives the same inputs. What the reader accepts is mutated further.
Tally RunCampaign(const char* name, Reader& reader, std::uint32_t seed, std::uint32_t count);

/// Reads the input as it is, and then with each of its allocations failing. True when it was accepted.
bool Replay(const char* name, Reader& reader, std::string_view input);

}  // namespace fuzz
