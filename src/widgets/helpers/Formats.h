// The texts and pictures that several screens make of the game's values.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "core/Enums.h"

namespace brakmoor {

inline constexpr float kMetresPerMile = 1609.344f;
inline constexpr float kMilesPerKilometre = 0.6213712f;

/// A kilometre or a mile, as the player has chosen.
float metresPerDistanceUnit();
/// "2.5 KM" or "1.55 MI".
std::string distanceText(float metres);
/// The minutes and seconds within the hour: "01:35".
std::string timeToString(float time);
/// Hours, minutes and seconds: "71:05:09"; zeros once the time is up.
std::string countdownText(std::chrono::seconds left);
/// "Level 12".
std::string levelText(int level);

/// The term made of a prefix and the value's name in lower case, such as "race_opt_boss".
std::string termFor(std::string_view prefix, std::string_view name);
/// The view down the road of a map.
std::string placePicture(LevelType level, WeatherType light);
std::string_view raceModeIcon(RaceMode mode);

}  // namespace brakmoor
