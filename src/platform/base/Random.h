// A seeded generator (PCG32) whose numbers are the same on every machine.
#pragma once

#include <cstdint>
#include <iterator>

namespace brakmoor {

class Random {
public:
    explicit Random(std::int32_t seed = 0) { setSeed(seed); }

    void setSeed(std::int32_t seed);
    std::int32_t seed() const { return seed_; }

    std::uint32_t bits();
    /// From 0 up to, but not including, 1.
    float value();
    float range(float low, float high) { return low + (high - low) * value(); }
    /// From `low` up to, but not including, `high`; `low` when there is no such number.
    int range(int low, int high);

    /// One element of a list that is not empty.
    template <class List>
    auto& pick(List& list) {
        return list[range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t state_ = 0;
    std::int32_t seed_ = 0;
};

}  // namespace brakmoor
