// A small generator (SplitMix64) whose numbers depend on its seed alone, not on a library's version.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace fuzz {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint32_t Next() {
        std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
        return mixed >> 32;
    }

    /// 0 when the bound is.
    std::size_t Below(std::size_t bound) { return std::uint64_t{Next()} * bound >> 32; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    template <class Items>
    auto& Pick(Items& items) {
        return items[Below(std::size(items))];
    }

private:
    std::uint64_t state_;
};

}  // namespace fuzz
