/*
 * Turns the stored menu choices into the game type, level, light, lanes and falling weather of a
 * run. selectCurrentRace and selectMission write a chosen race or mission straight into the app's
 * state; adoptStoredChoices then settles the rest and leaves such a place as it is.
 * precipitationOfRun relies on the game type and custom flag set there, so it comes after, and its
 * answer is what applyWeather takes.
 */
#include "race/director/RunSetup.h"

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "core/racing/Mission.h"
#include "core/racing/RacingController.h"
#include "platform/render/Lighting.h"
#include "platform/render/Renderer.h"
#include "race/camera/CameraController.h"
#include "race/director/RunState.h"
#include "race/level/LevelController.h"

namespace brakmoor {
namespace {

constexpr float kPrecipitationFogDensity = 0.007f;

// Racing wins over a police rate; without racing, a rate of 0 makes it a free ride.
GameType customGameType() {
    if (DataController::customizableModeIsRacing()) return GameType::Racing;
    return DataController::customizableModePoliceRate() > 0.f ? GameType::Police : GameType::FreeRide;
}

Precipitation snowOrRain(bool snow, bool rain) {
    if (snow) return Precipitation::Snow;
    return rain ? Precipitation::Rain : Precipitation::None;
}

}  // namespace

void adoptStoredChoices() {
    AppState& app = appState();
    const bool custom = DataController::selectedGameType() == GameType::Customizable;
    const GameType type = custom ? customGameType() : DataController::selectedGameType();
    runState().customizedGame = custom;
    app.playerCar = DataController::lastSelectedCarModel();
    app.setCurrentGameType(type);

    // Cleared by the reading, and before a race returns below, so that a drawn place counts for
    // just one run.
    const bool drawn = std::exchange(app.placeDrawnForRun, false);
    // A race keeps the level and light already in the app's state, as selectCurrentRace sets them.
    if (type == GameType::Racing) {
        if (custom) app.currentLaneType = LaneType::Oneway;
        return;
    }
    if (drawn) {
        if (type == GameType::Police) app.currentLaneType = LaneType::Oneway;
        return;
    }
    // The level goes first, since the stored light is looked up by it.
    app.setCurrentLevelType(DataController::selectedLevel());
    app.currentLaneType = type == GameType::Police ? LaneType::Oneway : DataController::selectedLaneType();
    // An online race is loaded in the light last set, so the stored one may not be this scene's.
    if (type != GameType::Multiplayer) {
        app.currentWeatherType = DataController::getSelectedWeatherForLevel(app.currentLevelType());
    }
}

Precipitation precipitationOfRun() {
    // The race record goes first, so a custom race against rivals takes its weather from there and
    // not from the custom setting.
    if (const RaceData* race = rivalRace()) return snowOrRain(race->snow, race->rain);
    if (runState().customizedGame) {
        const std::string chosen = DataController::customizableModeWeatherMode();
        return snowOrRain(chosen == "snow", chosen == "rain");
    }
    // In winter, day brings snow and night brings rain; any other light stays dry.
    if (appState().currentLevelType() != LevelType::Winter) return Precipitation::None;
    const WeatherType light = appState().currentWeatherType;
    return snowOrRain(light == WeatherType::Day, light == WeatherType::Night);
}

void applyWeather(Precipitation precipitation) {
    const bool falls = precipitation != Precipitation::None;
    if (falls) {
        instantiate(precipitation == Precipitation::Snow ? "Effects/Snow" : "Effects/Rain");
        sceneLighting().fog.density = kPrecipitationFogDensity;
    }
    Renderer& sky = *CameraController::instance()->GetSkybox().getInChildren<Renderer>();
    sky.sharedMaterial()->setShader(falls ? "SkyOvercast" : "Sky");
    if (appState().currentLevelType() != LevelType::Winter) {
        LevelController::instance()->roadMaterial->setShader(falls ? "RoadWet" : "Road");
    }
}

void selectCurrentRace() {
    RacingController& racing = *RacingController::instance();
    DataController::selectedGameType.set(GameType::Racing);
    AppState& app = appState();
    app.setCurrentGameType(GameType::Racing);
    app.setCurrentLevelType(racing.currentMap().levelType);
    app.currentWeatherType = racing.currentRace()->weatherType;
    app.currentLaneType = LaneType::Oneway;
}

void selectMission(const Mission& mission) {
    const std::vector<WeatherType> lights = enumValues<WeatherType>();
    const WeatherType light = rng().pick(lights);
    // A rule on wrong-lane time can only be met where there is an opposite lane, so it gets a
    // two-way road.
    const LaneType lanes =
        mission.rules.IsRuleExist(RuleType::WrongLaneTime) ? LaneType::Twoway : LaneType::Oneway;
    DataController::selectedGameType.set(GameType::Missions);

    // The mission's map, and the light and lanes drawn for it, are not the player's choice for other rides.
    AppState& app = appState();
    // Tells adoptStoredChoices to keep this map, light and lanes; without it the stored ones would
    // overwrite them.
    app.placeDrawnForRun = true;
    app.setCurrentGameType(GameType::Missions);
    app.setCurrentLevelType(mission.mapType);
    app.currentWeatherType = light;
    app.currentLaneType = lanes;
}

}  // namespace brakmoor
