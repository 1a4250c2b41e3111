// The units that the game's distances and times are kept in, and the ways between them.
#pragma once

namespace brakmoor {

inline constexpr float kMetresPerKilometre = 1000.f;
inline constexpr float kSecondsPerHour = 3600.f;

/// Distances on the road are metres, but the standings, the online rooms and the run's totals count
/// kilometres.
constexpr float kilometresOf(float metres) {
    return metres / kMetresPerKilometre;
}
constexpr float metresOf(float kilometres) {
    return kilometres * kMetresPerKilometre;
}

}  // namespace brakmoor
