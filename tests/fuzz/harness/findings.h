// A finding is anything that a reader must not do, whatever its input. The first one ends the process: it is
// printed, and the input is saved to a file from which it can be replayed.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace fuzz {

inline constexpr int kFindingExitCode = 1;

/// From now on an abort, an input that takes longer than `patience` and any hardware fault are findings. A
/// fault is seen before the engine's guard could turn it into an error.
void WatchForFindings(std::chrono::seconds patience);

/// Names the input that findings are about, for as long as it lives.
class InputUnderTest {
public:
    InputUnderTest(const char* reader, std::uint32_t seed, std::uint32_t number, std::string_view bytes);
    InputUnderTest(const InputUnderTest&) = delete;
    InputUnderTest& operator=(const InputUnderTest&) = delete;
    ~InputUnderTest();

    const char* const reader;
    const std::uint32_t seed;
    const std::uint32_t number;
    const std::string_view bytes;
};

/// Saves an input as a finding does, for a finding that shows only some inputs later.
void SaveInput(const char* reader, std::uint32_t seed, std::uint32_t number, std::string_view bytes);

/// Takes nothing from operator new.
[[noreturn]] void ReportFinding(const char* what);

inline void Require(bool condition, const char* otherwise) {
    if (!condition) ReportFinding(otherwise);
}

}  // namespace fuzz
