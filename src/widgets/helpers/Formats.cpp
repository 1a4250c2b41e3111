/*
 * Turns distances, times, levels and enum values into the texts, terms and picture names that the
 * screens show. Distances follow the player's choice of unit, read on each call, so a text made
 * earlier keeps its old unit.
 */
#include "widgets/helpers/Formats.h"

#include <fmt/core.h>

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "platform/text/Localization.h"

namespace brakmoor {

float metresPerDistanceUnit() {
    return DataController::speedUnitKMH() ? 1000.f : kMetresPerMile;
}

// Three significant digits, not three decimals: 12345 metres become "12.3 KM".
std::string distanceText(float metres) {
    return fmt::format("{:.3g} {}", metres / metresPerDistanceUnit(),
                       DataController::speedUnitKMH() ? "KM" : "MI");
}

// Fractions are cut off and full hours dropped: 3700.9 seconds are 61 minutes and 40 seconds,
// shown as "01:40".
std::string timeToString(float time) {
    const int whole = static_cast<int>(time);
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

// Hours don't wrap into days: 90061 seconds give "25:01:01".
std::string countdownText(std::chrono::seconds left) {
    const long long total = std::max<long long>(left.count(), 0);
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

std::string levelText(int level) {
    return fmt::format("{} {}", translate("Level"), level);
}

std::string termFor(std::string_view prefix, std::string_view name) {
    return std::string(prefix) + lowerCase(name);
}

std::string placePicture(LevelType level, WeatherType light) {
    return lowerCase(fmt::format("places/{}_{}", enumName(sceneryOf(level)), enumName(light)));
}

// The icons stand in the order of RaceMode, so a new mode needs its entry at the same position;
// at() throws for a value beyond the table. The views point to literals and stay valid.
std::string_view raceModeIcon(RaceMode mode) {
    constexpr std::array kIcons{"icon:flag-checkered", "icon:road-variant", "icon:flash-off", "icon:shield",
                                "icon:account-remove", "icon:timer",        "icon:crown"};
    return kIcons.at(static_cast<std::size_t>(mode));
}

}  // namespace brakmoor
