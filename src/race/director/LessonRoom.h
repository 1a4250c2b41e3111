// Whether a lesson that opened now could still be followed before the run ends; one that could not waits
// for the next run.
#pragma once

#include <optional>

namespace brakmoor {

/// Seconds of riding that a lesson takes to read and try out.
inline constexpr float kLessonRoom = 6.f;
/// km/h; below it the time to the finish is reckoned at this speed, as the bike will speed up.
inline constexpr float kLessonReckoningSpeed = 40.f;
inline constexpr float kMetresPerSecondPerKmh = 1.f / 3.6f;

/// `metresLeft` to the finish at `speed` km/h, and `secondsLeft` on a clock that ends the run; either
/// absent when the run has none.
constexpr bool leavesRoomForLesson(std::optional<float> metresLeft, float speed,
                                   std::optional<float> secondsLeft) {
    if (secondsLeft && *secondsLeft < kLessonRoom) return false;
    if (!metresLeft) return true;
    const float metresPerSecond =
        (speed > kLessonReckoningSpeed ? speed : kLessonReckoningSpeed) * kMetresPerSecondPerKmh;
    return *metresLeft > kLessonRoom * metresPerSecond;
}

}  // namespace brakmoor
