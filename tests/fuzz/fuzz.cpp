// fuzz READER SEED COUNT     feeds that many mutated inputs to one reader
// fuzz --replay READER FILE  feeds it one saved input
// fuzz --short               a short pass over all readers, with a fixed seed
// fuzz --list                the readers, each with the count of a full run
//
// It exits with 1 at the first finding. scripts/fuzz drives it.
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "tests/fuzz/harness/campaign.h"
#include "tests/fuzz/harness/findings.h"
#include "tests/fuzz/readers/readers.h"
#include "tests/support/temp_folder.h"

namespace fuzz {
namespace {

constexpr std::chrono::seconds kPatience{60};
// Fixed, so that each short pass draws the same random choices.
constexpr std::uint32_t kShortPassSeed = 1;
// Differs from the 1 of a finding, so a caller can tell a wrong command from a misbehaving reader.
constexpr int kUsageExitCode = 2;

// One row for each reader. A run calls make for a new object, so what one run leaves in its reader
// does not reach the next.
struct Target {
    const char* name;
    std::unique_ptr<Reader> (*make)();
    std::uint32_t fullCount;
    std::uint32_t shortCount;
};

constexpr Target kTargets[] = {
    {"template", MakeTemplateReader, 20'000, 30},
    {"source", MakeSourceReader, 1'000'000, 1500},
    {"image", MakeImageReader, 1'000'000, 2000},
    {"declarations", MakeDeclarationReader, 1'000'000, 2000},
    {"run-source", MakeSourceRunner, 200'000, 700},
    {"run-image", MakeImageRunner, 200'000, 1000},
    {"value-stream", MakeValueStreamReader, 1'000'000, 4000},
    {"lzss", MakeLzssReader, 1'000'000, 2000},
    {"date", MakeDateReader, 1'000'000, 4000},
    {"number", MakeNumberReader, 1'000'000, 4000},
    {"like", MakeLikeReader, 1'000'000, 4000},
    {"hive", MakeHiveReader, 20'000, 100},
};

// Returns a reference into the constant table, which stays valid for the whole process. An unknown
// name throws, and main turns that into the usage exit code.
const Target& TargetNamed(std::string_view name) {
    const auto* target = std::ranges::find(kTargets, name, &Target::name);
    if (target == std::end(kTargets)) throw std::invalid_argument("no such reader; try --list");
    return *target;
}

// Coming back from RunCampaign already means success, since a finding ends the process; hence the
// fixed words in the printed line. The reader is a temporary that lives until the call returns.
void Run(const Target& target, std::uint32_t seed, std::uint32_t count) {
    const auto start = std::chrono::steady_clock::now();
    const Tally tally = RunCampaign(target.name, *target.make(), seed, count);
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    std::printf("%-12s seed %u: %7u inputs, %7u accepted, %6u again short of memory, %6.1f s, no finding\n",
                target.name, seed, count, tally.accepted, tally.starved, time.count());
    std::fflush(stdout);
}

// Compares the whole list for the one-word commands, then insists on three arguments before it
// indexes them. For example, "lzss 7 1000" feeds 1000 inputs with seed 7, while "lzss 7" gets the
// usage text.
void Obey(const Inputs& arguments) {
    if (arguments == Inputs{"--list"}) {
        for (const Target& target : kTargets) std::printf("%s %u\n", target.name, target.fullCount);
    } else if (arguments == Inputs{"--short"}) {
        for (const Target& target : kTargets) Run(target, kShortPassSeed, target.shortCount);
    } else if (arguments.size() != 3) {
        throw std::invalid_argument("usage: READER SEED COUNT | --replay READER FILE | --short | --list");
    } else if (arguments[0] == "--replay") {
        const Target& target = TargetNamed(arguments[1]);
        if (!std::filesystem::exists(arguments[2])) throw std::invalid_argument("no such file");
        const bool accepted = Replay(target.name, *target.make(), test::ReadBytes(arguments[2]));
        std::printf("%s, no finding\n", accepted ? "accepted" : "refused");
    } else {
        // Text that does not start with a number makes stoul throw, and main reports it like a
        // wrong command.
        Run(TargetNamed(arguments[0]), std::stoul(arguments[1]), std::stoul(arguments[2]));
    }
}

}  // namespace
}  // namespace fuzz

int main(int argc, char** argv) try {
    // Has to come before the first reading and on the thread that reads, because it notes the
    // calling thread's handle and stack for later reports.
    fuzz::WatchForFindings(fuzz::kPatience);
    fuzz::Obey({argv + 1, argv + argc});
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "fuzz: %s\n", failure.what());
    return fuzz::kUsageExitCode;
}
