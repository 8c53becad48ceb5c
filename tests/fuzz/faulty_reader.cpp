// faulty_reader FAULT
//
// Replays an input through a reader that commits the named fault, for the tests of the harness.
#include <map>

#include "engine/values/errors/current_error.h"
#include "engine/values/errors/fault_guard.h"
#include "tests/fuzz/harness/campaign.h"
#include "tests/fuzz/harness/findings.h"

namespace {

/// Hides from the compiler where a block comes from.
[[gnu::noipa]] volatile char* NewBlock(std::size_t size) {
    return new char[size];
}

[[gnu::noipa]] void DeleteBlock(volatile char* block) {
    delete[] block;
}

void WriteAt(int index, std::size_t size) {
    volatile char* block = NewBlock(size);
    block[index] = 0;
    DeleteBlock(block);
}

void HideFault() {
    try {
        engine::CallGuarded([] { WriteAt(8, 8); });
    } catch (...) {
        engine::ClearPendingError();
        engine::CurrentError().Clear();
    }
}

void WriteToFreed() {
    volatile char* block = NewBlock(1);
    DeleteBlock(block);
    *block = 0;
}

/// Over the head of the next block of a heap of the system. The heap is the fault's own, so that no other
/// thread's blocks, and no cache of freed ones, decide where the write lands.
void OverrunSystemBlock() {
    const HANDLE heap = HeapCreate(0, 0, 0);
    auto* block = static_cast<volatile char*>(HeapAlloc(heap, 0, 8));
    HeapAlloc(heap, 0, 8);
    std::fill_n(block, 64, 'x');
}

void LeakWhenStarved() {
    volatile char* block = NewBlock(1);
    WriteAt(0, 1);
    DeleteBlock(block);
}

const std::map<std::string_view, void (*)()> kFaults{
    {"none", [] { WriteAt(4, 5); }},
    {"hidden-fault", HideFault},
    {"small-overrun", [] { WriteAt(5, 5); }},
    {"write-to-freed", WriteToFreed},
    {"system-overrun", OverrunSystemBlock},
    {"leak", [] { NewBlock(1); }},
    {"leak-when-starved", LeakWhenStarved},
    {"handle-leak", [] { CreateEventW(nullptr, FALSE, FALSE, nullptr); }},
    {"internal-error", [] { engine::RaiseRuntimeError(engine::EngineError::Internal); }},
    {"abort", [] { std::abort(); }},
    {"hang", [] { Sleep(INFINITE); }},
};

struct FaultyReader final : fuzz::Reader {
    fuzz::Inputs Seeds() override { return {}; }
    bool Read(std::string_view input) override { return kFaults.at(input)(), true; }
    bool OpensHandles() const override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    const std::string_view fault = argc == 2 ? argv[1] : "";
    fuzz::WatchForFindings(std::chrono::seconds{fault == "hang" ? 1 : 60});
    FaultyReader reader;
    fuzz::Replay("faulty", reader, fault);
}
