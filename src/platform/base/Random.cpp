/*
 * Steps a 64-bit state once for each number drawn, so the same seed and the same calls give the
 * same sequence.
 */
#include "platform/base/Random.h"

#include <bit>

namespace brakmoor {

void Random::setSeed(std::int32_t seed) {
    seed_ = seed;
    state_ = 0;
    bits();
    state_ += static_cast<std::uint32_t>(seed);
    bits();
}

std::uint32_t Random::bits() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

float Random::value() {
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(bits() >> 8) * 0x1p-24f;
}

int Random::range(int low, int high) {
    // An empty range draws nothing and leaves the sequence where it was.
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    return static_cast<int>(low + static_cast<std::int64_t>(bits() * span >> 32));
}

}  // namespace brakmoor
