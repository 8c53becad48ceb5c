// The break key. While it is on and a macro runs, a second thread raises a flag every 50 ms, which a host can
// poll to look at the keyboard no more often than that. The engine itself never reads the flag.
#pragma once

#include <atomic>

#include "classlib/com_ptr.h"
#include "classlib/win32.h"

namespace engine::runtime {

inline constinit std::atomic<bool> breakPollFlag = false;

bool IsBreakKeyOn();
/// While a macro runs, this also starts or pauses the ticker. Only a program with an application object has
/// one.
void SetBreakKey(bool on);
/// Ends the ticker's thread, if there is one.
void StopBreakPollTicker() noexcept;

/// An object that puts the present setting back when it is released; null when there is no memory for it.
classlib::ComPtr<IUnknown> MakeBreakKeyGuard();

/// Counts as a running macro for as long as it lives.
class MacroRun {
public:
    MacroRun();
    MacroRun(const MacroRun&) = delete;
    MacroRun& operator=(const MacroRun&) = delete;
    ~MacroRun();
};

}  // namespace engine::runtime
