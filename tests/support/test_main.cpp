// The entry point of every test program.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "classlib/win32.h"

namespace {

constexpr int kCrashExitCode = 3;

/// Fails the test that has just run when it damaged a heap. Wine adds guard bytes in the checked build.
class HeapCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
        GetProcessHeaps(heaps.size(), heaps.data());
        for (HANDLE heap : heaps) EXPECT_TRUE(HeapValidate(heap, 0, nullptr)) << "a heap is damaged";
    }
};

/// Ends a crashed test at once. Give the address to i686-w64-mingw32-addr2line to find the place.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* fault) {
    std::fflush(stdout);
    std::fprintf(stderr, "crash: exception %08lX at %p\n", fault->ExceptionRecord->ExceptionCode,
                 fault->ExceptionRecord->ExceptionAddress);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), kCrashExitCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int main(int argc, char** argv) {
    SetUnhandledExceptionFilter(ReportCrash);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new HeapCheck);
    return RUN_ALL_TESTS();
}
