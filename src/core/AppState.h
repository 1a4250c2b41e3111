// What every scene knows about the session: the race being set up or played, and where the menu should open.
#pragma once

#include <memory>
#include <string>

#include "core/Enums.h"
#include "platform/Process.h"
#include "platform/base/Event.h"
#include "platform/graphics/Bitmap.h"

namespace brakmoor {

class Texture;

/// Where the player is, as every analytics event is stamped with it.
struct AnalyticsContext {
    int level_id = 0;
    std::string map_name;
    std::string game_type;
    std::string game_mode;
};

class AppState {
public:
    LevelType currentLevelType() const { return levelType_; }
    GameType currentGameType() const { return gameType_; }
    // Both also update the analytics context.
    void setCurrentLevelType(LevelType level);
    void setCurrentGameType(GameType type);
    /// Back to the first map by day, as after a reset.
    void resetCurrentChoices();
    /// The scene of the current level and weather, such as "village_day".
    std::string raceSceneName() const;

    WeatherType currentWeatherType = WeatherType::Day;
    LaneType currentLaneType = LaneType::Oneway;
    /// The next run's map, light and lanes above were drawn for that run alone (a custom race, a ride started
    /// from its mode's screen, a mission), so it takes them from here and not from the player's stored
    /// choice. The run clears it as it starts.
    bool placeDrawnForRun = false;
    AnalyticsContext analytics;

    // Set before the menu scene is loaded; the menu opens that screen and clears them all.
    bool shouldForwardToGarage = false;
    bool shouldForwardToMap = false;
    bool shouldForwardToRaces = false;
    bool shouldForwardToMultiplayer = false;
    bool shouldForwardToStore = false;
    bool shouldForwardToRooms = false;

    /// The model id of the bike for the next race.
    std::string playerCar;
    /// Taken by the race card of the loading screen for the result panel, and kept deflated; let go of by the
    /// next load.
    DeflatedBitmap playerCarPhoto;
    /// Signed in to the game service, which also supplies the picture.
    bool isLoggedIn = false;
    std::shared_ptr<Texture> playerImageTexture;

    /// Raised after every attempt to sign in.
    Event<> profileChanged;
    Event<> pricesChanged;

private:
    LevelType levelType_ = LevelType::Village;
    GameType gameType_ = GameType::Racing;
};

inline AppState& appState() {
    return state<AppState>();
}

/// The level whose scenery a map uses: the second visits to a place share the first's.
constexpr LevelType sceneryOf(LevelType level) {
    if (level == LevelType::Winter2) return LevelType::Winter;
    if (level == LevelType::City2) return LevelType::City;
    return level == LevelType::Desert2 ? LevelType::Desert : level;
}

}  // namespace brakmoor
