/*
 * Turns faults, aborts, hangs and failed checks into one report that saves the current input and
 * ends the process. The exception handler, the abort signal, the watchdog thread and ReportFinding
 * all end in Report. They share the pointer to the input under test, which is atomic because the
 * watchdog reads it from another thread, and the description of the reading thread, which
 * WatchForFindings stores before it installs the others.
 */
#include "tests/fuzz/harness/findings.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <span>

#include "classlib/owners.h"

// The bounds of the program's code, from the linker.
extern "C" const char __ImageBase[], etext[];

namespace fuzz {
namespace {

constexpr int kMaxCallers = 24;
constexpr DWORD kPollMilliseconds = 1000;

constinit std::atomic<const InputUnderTest*> currentInput = nullptr;
// Tells inputs apart for the watchdog, as successive ones may lie at the same address.
constinit std::atomic<std::uint32_t> inputsBegun = 0;

/// The thread that reads.
struct {
    HANDLE handle;
    const DWORD* stackBase;
    std::chrono::seconds patience;
} watched;

bool IsReturnAddress(DWORD word) {
    constexpr std::uint8_t kDirectCall = 0xE8, kIndirectCall = 0xFF;
    constexpr std::size_t kHeadersSize = 0x1000;
    const auto* code = reinterpret_cast<const char*>(word);
    // Leaving out the headers also keeps the bytes looked at before the address inside the image.
    if (code < std::next(__ImageBase, kHeadersSize) || code >= etext) return false;
    const auto isBack = [code](int distance, std::uint8_t opcode) {
        return static_cast<std::uint8_t>(code[-distance]) == opcode;
    };
    // A direct call takes five bytes, while the length of an indirect one varies with its operand,
    // so several distances are tried.
    return isBack(5, kDirectCall) || isBack(2, kIndirectCall) || isBack(3, kIndirectCall) ||
           isBack(7, kIndirectCall);
}

/// Frames are not chained, so this is whatever on the stack looks like a caller. Some may be stale.
void PrintPlaces(const CONTEXT& context) {
    std::printf("places: %08lX", context.Eip);
    int count = 0;
    for (const DWORD word : std::span{reinterpret_cast<const DWORD*>(context.Esp), watched.stackBase}) {
        // One less than the return address lies inside the call, so a lookup gives the line of the
        // call and not the one after it.
        if (IsReturnAddress(word) && ++count <= kMaxCallers) std::printf(" %08lX", word - 1);
    }
    std::puts("");
}

[[noreturn]] void Report(const char* what, const CONTEXT& context) {
    std::printf("FINDING: %s\n", what);
    // Taken out at once, so that a fault while saving enters Report again but does not try to save
    // a second time.
    if (const InputUnderTest* input = currentInput.exchange(nullptr)) {
        SaveInput(input->reader, input->seed, input->number, input->bytes);
    }
    if (watched.stackBase) PrintPlaces(context);
    // TerminateProcess does not flush the C streams.
    std::fflush(stdout);
    for (;;) TerminateProcess(GetCurrentProcess(), kFindingExitCode);
}

LONG WINAPI OnException(EXCEPTION_POINTERS* fault) {
    const EXCEPTION_RECORD& record = *fault->ExceptionRecord;
    constexpr DWORD kErrorSeverity = 0xC0000000;
    // Both top bits have to be set: a breakpoint, 0x80000003, passes on, and an access violation,
    // 0xC0000005, is reported.
    if ((record.ExceptionCode & kErrorSeverity) != kErrorSeverity) return EXCEPTION_CONTINUE_SEARCH;
    if (record.ExceptionCode == EXCEPTION_ILLEGAL_INSTRUCTION)
        Report("undefined behaviour", *fault->ContextRecord);
    char what[80];
    std::snprintf(what, sizeof what, "hardware fault %08lX, address %08lX", record.ExceptionCode,
                  record.NumberParameters > 1 ? record.ExceptionInformation[1] : 0);
    Report(what, *fault->ContextRecord);
}

DWORD WINAPI WatchForHang(void*) {
    std::uint32_t lastSeen = inputsBegun;
    for (std::chrono::milliseconds waited{}; waited < watched.patience;) {
        Sleep(kPollMilliseconds);
        waited += std::chrono::milliseconds{kPollMilliseconds};
        // Starts again when no input is being read or a new one has begun. A patience of 60
        // seconds thus takes 60 polls in a row that find the same input.
        if (!currentInput || lastSeen != inputsBegun) waited = {};
        lastSeen = inputsBegun;
    }
    CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL;
    // A thread's context is only reliable while it is suspended. If it cannot be had, clearing
    // stackBase makes Report leave out the places.
    SuspendThread(watched.handle);
    if (!GetThreadContext(watched.handle, &context)) watched.stackBase = nullptr;
    Report("hang", context);
}

}  // namespace

void WatchForFindings(std::chrono::seconds patience) {
    ULONG_PTR stackEnd;
    asm("movl %%fs:%c1, %0" : "=r"(stackEnd) : "i"(offsetof(NT_TIB, StackBase)));
    // GetCurrentThread would give a pseudo handle, which in the watchdog would mean the watchdog
    // itself.
    watched = {OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, GetCurrentThreadId()),
               reinterpret_cast<const DWORD*>(stackEnd), patience};
    AddVectoredExceptionHandler(TRUE, OnException);
    std::signal(SIGABRT, [](int) { ReportFinding("abort"); });
    const classlib::UniqueHandle watchdog{CreateThread(nullptr, 0, WatchForHang, nullptr, 0, nullptr)};
}

InputUnderTest::InputUnderTest(const char* reader, std::uint32_t seed, std::uint32_t number,
                               std::string_view bytes)
    : reader(reader), seed(seed), number(number), bytes(bytes) {
    // Counted before the pointer is set, so that a watchdog that sees this input also sees its new
    // count.
    ++inputsBegun;
    currentInput = this;
}

// Clears the pointer and restores no earlier one, so these objects must not be nested.
InputUnderTest::~InputUnderTest() {
    currentInput = nullptr;
}

void SaveInput(const char* reader, std::uint32_t seed, std::uint32_t number, std::string_view bytes) {
    char name[MAX_PATH];
    std::snprintf(name, sizeof name, "%s-%u-%u.input", reader, seed, number);
    if (std::FILE* file = std::fopen(name, "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    std::printf("%s: input %u of seed %u is saved as %s\n", reader, number, seed, name);
}

void ReportFinding(const char* what) {
    CONTEXT context{};
    context.Eip = reinterpret_cast<DWORD>(__builtin_return_address(0)) - 1;
    context.Esp = reinterpret_cast<DWORD>(__builtin_frame_address(0));
    Report(what, context);
}

}  // namespace fuzz
