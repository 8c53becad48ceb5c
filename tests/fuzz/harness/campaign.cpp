/*
 * Drives a reader with mutated or saved inputs and turns misbehaviour into findings. RunCampaign
 * makes an input from the corpus, reads it through ReadWithoutLeak and ReadOnce, and puts accepted
 * ones back for further mutation. Some are read again with one allocation refused, which relies on
 * the request counter of the guarded heap. The harness draws its choices from one seeded
 * generator, so adding or reordering a draw changes the inputs that a seed stands for.
 */
#include "tests/fuzz/harness/campaign.h"

#include <algorithm>
#include <optional>
#include <span>

#include "classlib/owners.h"
#include "engine/runtime/frames/active_objects.h"
#include "engine/values/errors/current_error.h"
#include "engine/values/stack/value_stack.h"
#include "engine/values/state/option_word.h"
#include "tests/fuzz/harness/findings.h"
#include "tests/fuzz/harness/guard_heap.h"

namespace fuzz {
namespace {

using namespace engine;

// Once so many are kept, a new one takes the place of a random old one.
constexpr std::size_t kMaxOffspring = 512;
/// Longer inputs are not mutated further.
constexpr std::size_t kMaxOffspringSize = 1024;
constexpr std::size_t kStarvedOneIn = 16;
/// Growth that goes on for so many readings of one input is no cache being filled.
constexpr int kLeakRepeats = 4;
/// Checking the system's heaps takes longer than most readings, so a run checks them after so many inputs,
/// and saves them all when the check fails.
constexpr std::size_t kInputsPerHeapCheck = 64;

struct Reading {
    bool accepted = false;
    std::uint64_t requests = 0;
};

/// Which request of a reading fails, if any.
using Starvation = std::optional<std::uint64_t>;

bool Accepts(Reader& reader, std::string_view input) {
    try {
        return reader.Read(input);
    } catch (classlib::CException* exception) {
        // Refusing an input by this exception is normal. The pending error is cleared so that the
        // idle check in ReadOnce does not take it for leftover state.
        ClearPendingError();
        exception->Delete();
        return false;
    } catch (...) {
        ReportFinding("an exception that no caller expects");
    }
}

bool IsEngineIdle() {
    return EngineValueStack().top == 0 && !RunningCode().frame && !IsErrorPending() &&
           runtime::activeObjects.depth == 0 && EngineOptionWord() == kDefaultOptions;
}

Reading ReadOnce(Reader& reader, std::string_view input, Starvation starvation) {
    const std::uint64_t firstRequest = RequestCount();
    // Requests are counted over the whole process, so the index is added to the count so far: with
    // 100 made, index 3 refuses number 103, the fourth of this reading.
    if (starvation) RefuseRequest(firstRequest + *starvation);
    const bool accepted = Accepts(reader, input);
    // Ends the refusal even if the reader never got that far; otherwise a later request of the
    // harness could be the one that fails.
    RefuseNoRequest();

    Require(CurrentError().number != EngineError::Internal, "the internal error");
    Require(IsEngineIdle(), "the engine is not idle afterwards");
    CurrentError().Clear();
    // Checks the blocks that this reading freed for late writes, while its input is still the one
    // that a finding would save.
    EndQuarantine();
    return {accepted, RequestCount() - firstRequest};
}

/// Grows with the blocks and handles in use. A new handle is the lowest that is free.
long Footprint(const Reader& reader) {
    if (!reader.OpensHandles()) return LiveBlocks();
    // A leaked handle keeps the number that this probe would get, so the next probe comes out
    // higher.
    const classlib::UniqueHandle probe{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    return LiveBlocks() + HandleToLong(probe.get());
}

Reading ReadWithoutLeak(Reader& reader, std::string_view input, Starvation starvation = {}) {
    for (int repeats = 0; repeats < kLeakRepeats; ++repeats) {
        const long before = Footprint(reader);
        const Reading reading = ReadOnce(reader, input, starvation);
        // A cache that fills once grows in the first round and returns from the second; a true
        // leak grows in all four. The reading returned is one without growth, so its request count
        // is that of a settled state.
        if (Footprint(reader) <= before) return reading;
    }
    ReportFinding(starvation ? "a leak when an allocation fails" : "a leak");
}

/// The system's blocks, such as strings for automation, get no guard pages but the checks of their heaps.
bool AreSystemHeapsSound() {
    constexpr DWORD kMaxHeaps = 64;
    HANDLE heaps[kMaxHeaps];
    const DWORD count = GetProcessHeaps(kMaxHeaps, heaps);
    // GetProcessHeaps gives the full count even when the array is too small for the handles.
    Require(count <= kMaxHeaps, "too many heaps to check");
    return std::ranges::all_of(std::span{heaps, count},
                               [](HANDLE heap) { return HeapValidate(heap, 0, nullptr) != FALSE; });
}

constexpr const char* kSystemHeapDamage = "heap damage: a heap of the system";

/// The seeds, and some of the inputs that were accepted.
class Corpus {
public:
    explicit Corpus(Inputs seeds) : seeds_(std::move(seeds)) {}

    const std::string& Pick(Random& random) const {
        return random.Pick(offspring_.empty() || random.OneIn(2) ? seeds_ : offspring_);
    }

    void Add(std::string input, Random& random) {
        if (input.size() > kMaxOffspringSize) return;
        (offspring_.size() < kMaxOffspring ? offspring_.emplace_back() : random.Pick(offspring_)).swap(input);
    }

private:
    Inputs seeds_;
    Inputs offspring_;
};

std::string MutatedInput(Reader& reader, const Corpus& corpus, Random& random) {
    std::string input = corpus.Pick(random);
    // Mutates at least once and cuts after each round, so that repeated growth stays within the
    // limit.
    do {
        reader.Mutate(input, corpus.Pick(random), random);
        input.resize(std::min(input.size(), kMaxInputSize));
    } while (random.OneIn(2));
    return input;
}

}  // namespace

Tally RunCampaign(const char* name, Reader& reader, std::uint32_t seed, std::uint32_t count) {
    Random random(seed);
    Corpus corpus(reader.Seeds());
    Tally tally;
    std::vector<std::pair<std::uint32_t, std::string>> unchecked;
    for (std::uint32_t number = 1; number <= count; ++number) {
        std::string input = MutatedInput(reader, corpus, random);
        std::string package = reader.Package(input, random);
        {
            // The inner block ends this object before package is moved from, since it only views
            // those bytes.
            const InputUnderTest underTest(name, seed, number, package);
            const Reading reading = ReadWithoutLeak(reader, package);
            if (random.OneIn(kStarvedOneIn)) {
                ReadWithoutLeak(reader, package, random.Below(reading.requests));
                ++tally.starved;
            }
            if (reading.accepted) {
                // The corpus keeps the input as it was before Package, so that a later round
                // mutates the bare form and packages it afresh.
                corpus.Add(std::move(input), random);
                ++tally.accepted;
            }
        }
        unchecked.emplace_back(number, std::move(package));
        // Checks in batches and once more at the end: a count of 100 is checked after 64 and after
        // 100.
        if (unchecked.size() < kInputsPerHeapCheck && number < count) continue;
        if (!AreSystemHeapsSound()) {
            // No input is under test here, so the report would save none by itself, and any of the
            // batch may have done the damage.
            for (const auto& [which, bytes] : unchecked) SaveInput(name, seed, which, bytes);
            ReportFinding(kSystemHeapDamage);
        }
        unchecked.clear();
    }
    return tally;
}

bool Replay(const char* name, Reader& reader, std::string_view input) {
    const auto read = [&](Starvation starvation) {
        // The number tells which request was refused: 0 for none, 3 for the third, which has index
        // 2.
        const InputUnderTest underTest(name, 0, starvation ? *starvation + 1 : 0, input);
        const Reading reading = ReadWithoutLeak(reader, input, starvation);
        Require(AreSystemHeapsSound(), kSystemHeapDamage);
        return reading;
    };
    const Reading reading = read({});
    for (std::uint64_t request = 0; request < reading.requests; ++request) read(request);
    return reading.accepted;
}

}  // namespace fuzz
