// The requests that wait for their image, each at most once. A set of their keys stands beside the line, so
// adding a request takes the same time however many are waiting. The queue takes no lock of its own.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_set>
#include <vector>

namespace styleimage::server {

/// A request for the image of one auto-style set in one kind of template.
struct tagMakeSet {
    std::int32_t setNumber;
    std::int32_t kind;

    bool operator==(const tagMakeSet&) const = default;
};

/// A reply carries 16 bits of the set number, so it can tell no more sets than this apart.
inline constexpr std::size_t kMostSetsInRun = 0x10000;

/// The sets from `first` to `last` and then those from 1 that come before `first`, up to kMostSetsInRun.
std::vector<tagMakeSet> WrapAroundRun(std::int32_t first, std::int32_t last, std::int32_t kind);

inline constexpr int kNotQueued = -1;

/// The request's place from the front, or kNotQueued.
int FindQueuedRequest(const std::deque<tagMakeSet>& queue, tagMakeSet request);

class RequestQueue {
public:
    // A request that is already waiting keeps its place.
    void PushBack(tagMakeSet request) { Insert(line_.end(), request); }
    void PushFront(tagMakeSet request) { Insert(line_.begin(), request); }

    /// A request that is not waiting is not added.
    void MoveToFront(tagMakeSet request);
    std::optional<tagMakeSet> PopFront();
    void Clear();

private:
    void Insert(std::deque<tagMakeSet>::const_iterator place, tagMakeSet request);

    std::deque<tagMakeSet> line_;
    std::unordered_set<std::uint64_t> keys_;
};

}  // namespace styleimage::server
