#include "styleimage/server/worker/request_queue.h"

#include <algorithm>

#include "classlib/scope_exit.h"
#include "styleimage/server/sample/template_kinds.h"

namespace styleimage::server {
namespace {

/// The kind goes into the low bits, since the hash of a key is only its lower half.
std::uint64_t KeyOf(tagMakeSet request) {
    return std::uint64_t{static_cast<std::uint32_t>(request.setNumber)} * kKindCount + request.kind;
}

}  // namespace

std::vector<tagMakeSet> WrapAroundRun(std::int32_t first, std::int32_t last, std::int32_t kind) {
    std::vector<tagMakeSet> run;
    const auto add = [&](std::int64_t from, std::int64_t to) {
        for (std::int64_t set = from; set <= to && run.size() < kMostSetsInRun; ++set)
            run.push_back({static_cast<std::int32_t>(set), kind});
    };
    add(first, last);
    add(1, std::int64_t{first} - 1);
    return run;
}

int FindQueuedRequest(const std::deque<tagMakeSet>& queue, tagMakeSet request) {
    const auto found = std::ranges::find(queue, request);
    return found == queue.end() ? kNotQueued : found - queue.begin();
}

void RequestQueue::MoveToFront(tagMakeSet request) {
    if (!keys_.contains(KeyOf(request))) return;
    const auto place = line_.begin() + FindQueuedRequest(line_, request);
    std::rotate(line_.begin(), place, place + 1);
}

std::optional<tagMakeSet> RequestQueue::PopFront() {
    if (line_.empty()) return std::nullopt;
    const tagMakeSet request = line_.front();
    line_.pop_front();
    keys_.erase(KeyOf(request));
    return request;
}

void RequestQueue::Clear() {
    line_.clear();
    keys_.clear();
}

void RequestQueue::Insert(std::deque<tagMakeSet>::const_iterator place, tagMakeSet request) {
    const std::uint64_t key = KeyOf(request);
    if (!keys_.insert(key).second) return;
    classlib::ScopeExit forget([&] { keys_.erase(key); });
    line_.insert(place, request);
    forget.Dismiss();
}

}  // namespace styleimage::server
