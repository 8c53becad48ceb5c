#include "engine/runtime/environment/break_key.h"

#include <utility>

#include "classlib/app/application.h"
#include "classlib/exception.h"
#include "engine/runtime/objects/teardown.h"
#include "engine/values/errors/fault_guard.h"
#include "engine/values/errors/raise.h"
#include "engine/values/objects/counted_object.h"

namespace engine::runtime {
namespace {

/// The thread pauses by waiting for an event: suspending it could catch it with a lock of the system's.
class BreakPollTicker final : public classlib::CWinThread {
public:
    bool IsUsable() const { return stop_ && ticking_; }
    void Resume() { SetEvent(ticking_.get()); }
    void Pause() { ResetEvent(ticking_.get()); }

    /// False when the thread is still there.
    bool Stop() {
        constexpr DWORD kPatienceMs = 180'000;
        SetEvent(stop_.get());
        return WaitForEnd(kPatienceMs);
    }

private:
    void Run() override {
        constexpr DWORD kIntervalMs = 50;
        const HANDLE events[] = {stop_.get(), ticking_.get()};
        while (WaitForMultipleObjects(std::size(events), events, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
            breakPollFlag = true;
            WaitForSingleObject(stop_.get(), kIntervalMs);
        }
    }

    static classlib::UniqueHandle NewEvent() {
        return classlib::UniqueHandle{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    }

    const classlib::UniqueHandle stop_ = NewEvent();
    const classlib::UniqueHandle ticking_ = NewEvent();
};

constinit bool breakKeyOn = false;
constinit std::uint32_t runCounter = 0;
const RestoredAfterFault runCounterAfterFault{runCounter};
/// Owned, but not by a static object: it must not be freed under a thread that is still running.
constinit BreakPollTicker* ticker = nullptr;

void StartBreakPollTicker() {
    if (!classlib::CWinApp::Current()) return;
    auto started = std::make_unique<BreakPollTicker>();
    if (!started->IsUsable() || !started->Start()) RaiseRuntimeError(EngineError::Internal);
    ticker = started.release();
}

void ResumeTicker() {
    if (!ticker) StartBreakPollTicker();
    breakPollFlag = true;
    if (ticker) ticker->Resume();
}

void PauseTicker() noexcept {
    if (ticker) ticker->Pause();
    breakPollFlag = false;
}

class CBreakKeyGuard final : public CountedObject<CBreakKeyGuard, IUnknown> {
public:
    ~CBreakKeyGuard() {
        IgnoreFailure([this] { SetBreakKey(saved_); });
    }

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return AnswerQuery(id == IID_IUnknown ? this : nullptr, object);
    }

private:
    const bool saved_ = breakKeyOn;
};

}  // namespace

bool IsBreakKeyOn() {
    return breakKeyOn;
}

void SetBreakKey(bool on) {
    if (std::exchange(breakKeyOn, on) == on || runCounter == 0) return;
    on ? ResumeTicker() : PauseTicker();
}

void StopBreakPollTicker() noexcept {
    BreakPollTicker* stopping = std::exchange(ticker, nullptr);
    if (stopping && stopping->Stop()) delete stopping;
}

classlib::ComPtr<IUnknown> MakeBreakKeyGuard() {
    return classlib::ComPtr<IUnknown>::Adopt(
        classlib::CatchAll<IUnknown*>(nullptr, [] { return new CBreakKeyGuard; }));
}

MacroRun::MacroRun() {
    if (runCounter == 0 && breakKeyOn) ResumeTicker();
    ++runCounter;
}

MacroRun::~MacroRun() {
    if (--runCounter == 0 && breakKeyOn) PauseTicker();
}

}  // namespace engine::runtime
