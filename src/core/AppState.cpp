/*
 * Changes the session's race choices and keeps the analytics context in step with them.
 */
#include "core/AppState.h"

#include "platform/base/Strings.h"

namespace brakmoor {

void AppState::setCurrentLevelType(LevelType level) {
    levelType_ = level;
    analytics.map_name = enumName(level);
}

void AppState::setCurrentGameType(GameType type) {
    gameType_ = type;
    analytics.game_type = enumName(type);
    // The old mode does not carry over to a new type, so a mode has to be set after the type.
    analytics.game_mode.clear();
}

void AppState::resetCurrentChoices() {
    setCurrentLevelType(LevelType::Village);
    setCurrentGameType(GameType::Racing);
    currentWeatherType = WeatherType::Day;
    currentLaneType = LaneType::Oneway;
}

std::string AppState::raceSceneName() const {
    // Winter2 at Night gives "winter_night".
    return lowerCase(enumName(sceneryOf(levelType_))) + "_" + lowerCase(enumName(currentWeatherType));
}

}  // namespace brakmoor
