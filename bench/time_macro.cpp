// time_macro FILE: prints what the macro's Main answers, and then the processor seconds that compiling and
// running it take.
//
// Under Wine a thread's processor time advances in steps of ten milliseconds, which is a tenth of the
// shorter workloads. So the macro is compiled and run again until a second has passed, and the time is the
// mean of those runs. Every run must give the same answer.
#include <bit>
#include <cstdio>

#include "tests/support/macro/macro_runner.h"

namespace {

constexpr double kLeastSeconds = 1;

double ThreadSeconds() {
    constexpr double kTicksPerSecond = 1e7;
    FILETIME created, ended, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user);
    return (std::bit_cast<std::uint64_t>(kernel) + std::bit_cast<std::uint64_t>(user)) / kTicksPerSecond;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::wstring source = test::ReadMacroFile(argv[1]);
    const double start = ThreadSeconds();
    const test::MacroOutcome outcome = test::RunMacro(source);
    int runs = 1;
    for (; outcome.succeeded && ThreadSeconds() - start < kLeastSeconds; ++runs) {
        const test::MacroOutcome again = test::RunMacro(source);
        if (!again.succeeded || again.text != outcome.text) {
            std::printf("run %d answered %s instead of %s\n", runs + 1, again.text.c_str(),
                        outcome.text.c_str());
            return 1;
        }
    }
    std::printf("%s\n%f\n", outcome.text.c_str(), (ThreadSeconds() - start) / runs);
    return outcome.succeeded ? 0 : 1;
}
