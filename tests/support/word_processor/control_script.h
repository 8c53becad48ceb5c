// What a test and the fake control tell each other. The control usually runs in another process, so the
// script lies in shared memory, which the test creates.
//
// The control records each call as a line: "Panes.4" for a get, "Display.5=2,4" for a put, "Cursor.75(1)" for
// a method. Members go by their dispatch id unless they are called by name or bound early.
#pragma once

#include <atomic>
#include <cstddef>

namespace test {

inline constexpr wchar_t kControlScriptName[] = L"rivo.tests.control-script";

/// In this set the body style is no paragraph style, and there is no style for major headings.
inline constexpr int kIncompleteSet = 99;

enum class Fault {
    Raise,  ///< The call fails.
    Empty,  ///< It succeeds, but gives nothing.
};

struct ControlScript {
    static constexpr std::size_t kTextRoom = 64;
    static constexpr std::size_t kRecordRoom = 1 << 20;

    /// The control records nothing, changes nothing and delivers the same few bytes for every image.
    bool idle;
    wchar_t userName[kTextRoom];

    /// The next call whose line begins with this meets the fault.
    wchar_t faultyCall[kTextRoom];
    Fault fault;

    /// The control's objects and image buffers that have not been released.
    std::atomic<int> living;
    /// The calls that came while the engine still held an earlier error, which would pass for theirs.
    std::atomic<int> callsAfterUnhandledError;

    std::atomic<std::size_t> recordLength;
    wchar_t record[kRecordRoom];
};

}  // namespace test
