// Measures the style-image server from its client's side. The exit code says whether every image came once.
#include "classlib/win32.h"

#include <winternl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>

#include "tests/support/word_processor/image_target.h"
#include "tests/support/word_processor/installation.h"
#include "tests/support/word_processor/server_client.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKinds = 4;
constexpr int kSetsOfEachKind = 2500;
// Four kinds of 2,500 sets make 10,000 requests.
constexpr std::size_t kRequests = kKinds * kSetsOfEachKind;
// Sampling starts at half this step, so the samples fall at 1,000, 3,000, 5,000, 7,000 and 9,000
// images. The labels in PrintGrowth name the first and the last of these.
constexpr std::size_t kSampleEvery = 2000;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// From the system's list of all handles, since Wine does not count them for a process.
std::size_t HandleCount(HANDLE process) {
    constexpr std::size_t kRoom = 4 << 20;
    std::vector<std::byte> buffer(kRoom);
    // A negative status means failure, which includes a list too long for the buffer. The count is
    // then 0.
    if (NtQuerySystemInformation(SystemHandleInformation, buffer.data(), buffer.size(), nullptr) < 0)
        return 0;
    const auto& list = *reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
    return std::ranges::count(std::span(list.Handle, list.Count), GetProcessId(process),
                              &SYSTEM_HANDLE_ENTRY::OwnerPid);
}

/// The private memory that the process has committed.
std::size_t CommittedKilobytes(HANDLE process) {
    std::size_t bytes = 0;
    MEMORY_BASIC_INFORMATION region;
    // Walks the address space from zero, one region at a time. The query answers 0 once the
    // address lies beyond the last region, and that ends the loop.
    for (const char* at = nullptr; VirtualQueryEx(process, at, &region, sizeof region);
         at += region.RegionSize) {
        // Reserved memory costs nothing yet, and mapped files and program images are not private,
        // so neither kind is added.
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += region.RegionSize;
    }
    return bytes / 1024;
}

/// The worker is kept waiting meanwhile, so the queue only grows.
void MeasureEnqueueing(test::ImageTarget& target, test::ServerClient& server) {
    constexpr int kRuns = 5;
    target.Hold();
    server.CreateAutoStyleImage(1, 0);
    target.Take(1);
    std::printf("%10s %12s %16s\n", "requests", "enqueue ms", "us per request");
    std::vector<double> perRequest;
    // Each count is four times the one before. If the cost of a request does not depend on the
    // length of the queue, the last column stays level.
    for (const int count : {4096, 16384, 65536}) {
        // A bound in milliseconds far above what a run should take, so that the first run replaces
        // it.
        double best = 1e9;
        for (int run = 0; run < kRuns; ++run) {
            server.SetTargetHwnd(target.handle());
            // Only the one call that enqueues is timed; setting and clearing the target window
            // stay outside.
            const auto start = Clock::now();
            server.StartCreateAutoStyleImage(1, count, 0);
            best = std::min(best, MillisecondsSince(start));
            server.SetTargetHwnd(0);
        }
        // From milliseconds for the batch to microseconds for a request: 8.192 ms for 4,096
        // requests are 2.00 us.
        perRequest.push_back(1000 * best / count);
        std::printf("%10d %12.2f %16.2f\n", count, best, perRequest.back());
    }
    // The label relies on the order of the counts above: the front is 4,096 and the back is
    // 65,536.
    std::printf("result|R26VSKI: enqueue a request of 65,536|%.2f us|a request of 4,096|%.2f us|%.2f|2\n",
                perRequest.back(), perRequest.front(), perRequest.back() / perRequest.front());
    target.Resume();
}

// Needs at least one sample. Growth is the last sample over the first, so 100 handles that become
// 104 give 1.04, printed next to the bound of 1.05.
void PrintGrowth(const char* what, const std::vector<std::size_t>& samples) {
    std::printf("result|R26VSKI: %s after 9,000 images|%zu|after 1,000|%zu|%.2f|1.05\n", what, samples.back(),
                samples.front(), static_cast<double>(samples.back()) / samples.front());
}

bool MeasureDelivery(test::ImageTarget& target, test::ServerClient& server) {
    const auto start = Clock::now();
    // Everything is requested before the first wait, so the clock covers the queueing as well as
    // the delivery.
    for (int kind = 0; kind < kKinds; ++kind) server.StartCreateAutoStyleImage(1, kSetsOfEachKind, kind);

    std::printf("%10s %12s %16s\n", "delivered", "handles", "committed KB");
    std::vector<std::size_t> handles, memory;
    // The last threshold is 9,000, short of the full 10,000; the remaining replies are collected
    // by Take below.
    for (std::size_t due = kSampleEvery / 2; due < kRequests; due += kSampleEvery) {
        test::Eventually([&] { return target.Count() >= due; });
        handles.push_back(HandleCount(server.process()));
        memory.push_back(CommittedKilobytes(server.process()));
        std::printf("%10zu %12zu %16zu\n", due, handles.back(), memory.back());
    }
    const std::vector<test::Reply> replies = target.Take(kRequests);
    const double elapsed = MillisecondsSince(start);

    // The set drops repeated data words, so an image that is delivered twice makes it smaller than
    // the list of replies.
    std::set<DWORD> different;
    for (const test::Reply& reply : replies) different.insert(reply.dataWord);
    std::printf("%zu requests, %zu replies, %zu different\n", kRequests, replies.size(), different.size());
    // The mean over all requests, with the time spent on sampling included: 25,000 ms would print
    // as 2.50 ms.
    std::printf("result|R26VSKI: an image, with its delivery|%.2f ms\n", elapsed / kRequests);
    PrintGrowth("handles", handles);
    PrintGrowth("committed KB", memory);
    // Both counts are needed. With 10,000 replies of which one repeats another, the first test
    // passes, but only 9,999 are different and the answer is false.
    return replies.size() == kRequests && different.size() == kRequests;
}

// The return type follows the measurement: nothing for the enqueueing, a bool for the delivery.
// The server is declared after the target and so is destroyed first, which keeps the target alive
// for as long as the client exists.
template <typename Measure>
auto WithNewServer(Measure measure) {
    test::ImageTarget target;
    test::ServerClient server;
    server.SetTargetHwnd(target.handle());
    return measure(target, server);
}

}  // namespace

int main() {
    const test::Installation rivo;
    rivo.script().idle = true;
    if (!test::RegisterServer()) return EXIT_FAILURE;
    // Each measurement has its own client and target, so the long queues of the first do not count
    // in the samples of the second. Only the delivery decides the exit code.
    WithNewServer(MeasureEnqueueing);
    return WithNewServer(MeasureDelivery) ? EXIT_SUCCESS : EXIT_FAILURE;
}
