// The four lanes of the road; lane 0 is the leftmost.
#pragma once

#include <array>
#include <cmath>
#include <optional>

namespace brakmoor {

inline constexpr int kLaneCount = 4;
/// The x of each lane's middle, in metres.
inline constexpr std::array<float, kLaneCount> kLanePositions{-4.5f, -1.45f, 1.45f, 4.5f};
inline constexpr float kLaneHalfWidth = 1.45f;

/// Nothing on a line between two lanes, or beside the road.
inline std::optional<int> laneAt(float x) {
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (std::abs(x - kLanePositions[lane]) < kLaneHalfWidth) return lane;
    }
    return std::nullopt;
}

}  // namespace brakmoor
