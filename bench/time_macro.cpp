// time_macro FILE: prints what the macro's Main answers, and then the processor seconds that compiling and
// running it have taken.
#include <bit>
#include <cstdio>

#include "tests/support/macro/macro_runner.h"

namespace {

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
    std::printf("%s\n%f\n", outcome.text.c_str(), ThreadSeconds() - start);
    return outcome.succeeded ? 0 : 1;
}
