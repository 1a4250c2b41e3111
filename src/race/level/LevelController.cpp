/*
 * Builds the level as it awakes, in an order that matters. The templates below the object are
 * walked along their successor lists, each moved to its place and followed by copies, and the
 * distance covered becomes `levelLength`. The weather comes next, so that it reaches the lamps of
 * the copies too, and then the trains are cut loose. After that, frames refresh the lane flag, and
 * on a winter day a routine lets the fog drift.
 */
#include "race/level/LevelController.h"

#include "core/AppState.h"
#include "platform/base/Assets.h"
#include "platform/scene/Bindings.h"
#include "race/level/GameFlareController.h"
#include "race/level/GroundLight.h"
#include "race/level/LevelTile.h"
#include "race/level/LocomotiveController.h"

namespace brakmoor {
namespace {

/// Bounds the road that is built beyond the first cycle.
constexpr int kMostRepeatsBeyondCycle = 10;
/// A walk that has not come back to the first template by then never will.
constexpr int kLongestWalk = 1000;

constexpr float kFogDriftRange = 0.05f;
constexpr float kSlowestFogDrift = 0.0001f;
constexpr float kFastestFogDrift = 0.005f;
constexpr float kFogTolerance = 0.0001f;
constexpr float kShortestFogRest = 3.f;
constexpr float kLongestFogRest = 10.f;

/// Moves the template's cursor on, and returns the index of the template that follows; 0 ends the walk.
int followingTile(LevelTile& tile, bool isFirst) {
    // The first template does not start its list again: once that is used up, the walk ends. The
    // others wrap round, so a list of {1, 2} gives 1, 2, 1, 2 on successive visits.
    if (tile.currentNextTileId >= std::ssize(tile.nextTileTypes)) {
        if (isFirst) return 0;
        tile.currentNextTileId = 0;
    }
    if (tile.nextTileTypes.empty()) throw LoadError(tile.object().path() + " names no tile to follow it");
    return tile.nextTileTypes[tile.currentNextTileId++];
}

}  // namespace

void LevelController::bind(Bindings& scene) {
    scene.value("roadCurve", roadCurve);
    scene.required("roadMaterial", roadMaterial);
    scene.value("weatherType", weatherData.weatherType);
    scene.value("trafficReflection", weatherData.trafficReflection);
    scene.value("fogColor", weatherData.fogColor);
    scene.value("fogMode", weatherData.fogMode);
    scene.value("fogDensity", weatherData.fogDensity);
}

void LevelController::awake() {
    prepareTiles();
    // Copies are built afresh from their XML, so their haloes can be switched only once they exist.
    applyWeather();
    // The trains leave only now, since the weather reaches only what is still below the level.
    for (LocomotiveController* train : object().getAllInChildren<LocomotiveController>()) {
        train->object().setParentKeepingWorld(nullptr);
    }
    if (GroundLight* groundLight = object().get<GroundLight>()) groundLight->length = levelLength;
}

void LevelController::start() {
    const bool winterDay = appState().currentLevelType() == LevelType::Winter &&
                           appState().currentWeatherType == WeatherType::Day;
    if (winterDay && sceneLighting().fog.enabled) startRoutine(driftFog());
}

void LevelController::update() {
    // The director settles the lanes only after the level has come alive.
    shaderGlobals().set("_TwoWay", appState().currentLaneType == LaneType::Twoway ? 1.f : 0.f);
}

void LevelController::applyWeather() {
    Fog& fog = sceneLighting().fog;
    fog.enabled = true;
    fog.color = weatherData.fogColor;
    fog.mode = weatherData.fogMode;
    fog.density = weatherData.fogDensity;

    // Darkness follows the weather chosen in the app state, not `weatherData`; whatever is not Day
    // counts as dark.
    const bool dark = appState().currentWeatherType != WeatherType::Day;
    Properties& globals = shaderGlobals();
    if (weatherData.trafficReflection) globals.set("_TrafficReflectionTex", weatherData.trafficReflection);
    globals.set("_Lights", dark ? 1.f : 0.f);
    globals.set("_TrafficLights", dark ? 1.f : 0.f);
    object().forEach([&](Object& part) {
        if (contains(part.name, "halo") || contains(part.name, "glow")) part.setActive(dark);
    });
    for (GameFlareController* lamps : object().getAllInChildren<GameFlareController>()) {
        lamps->prepare();
        lamps->toggle(dark);
    }
}

std::vector<LevelTile*> LevelController::getTiles() const {
    std::vector<LevelTile*> tiles = object().getAllInChildren<LevelTile>();
    // Tiles that are switched off do not count, so hiding a template shifts the indices that
    // `nextTileTypes` must use for those after it.
    std::erase_if(tiles, [](const LevelTile* tile) { return !tile->object().isActive(); });
    return tiles;
}

void LevelController::prepareTiles() {
    // Taken before any copy exists, so that both walks see templates alone.
    const std::vector<LevelTile*> tiles = getTiles();
    if (tiles.empty()) throw LoadError("the level has no tiles");
    placeCopy(*tiles.front(), -tiles.front()->tileLength());
    levelLength = layCycle(tiles, 0.f, false);
    layCycle(tiles, levelLength, true);
}

// Templates 0 (50 m, repeat 2, next {1}) and 1 (30 m, repeat 0, next {0}) show the walk. The first
// pass puts 0 at z = 0 with copies at 50 and 100, then 1 at 150, and returns 180. The second finds
// both cursors moved on, so it leaves the templates in place and lays copies of 0 at 180 and 230;
// the list of 0 is used up, and it ends there.
float LevelController::layCycle(const std::vector<LevelTile*>& tiles, float z, bool secondPass) {
    int index = 0;
    for (int step = 0; step < kLongestWalk; ++step) {
        LevelTile& tile = *tiles[index];
        const bool firstVisit = tile.currentNextTileId == 0;
        if (firstVisit) {
            tile.object().setPosition(kForward * z);
            z += tile.tileLength();
        }
        if (secondPass && index == 0) tile.repeat = std::min(tile.repeat, kMostRepeatsBeyondCycle);
        // A later visit cannot move the template again, so it lays at least one copy, even where
        // `repeat` is 0.
        for (int copies = firstVisit ? tile.repeat : std::max(tile.repeat, 1); copies > 0; --copies) {
            placeCopy(tile, z);
            z += tile.tileLength();
        }
        index = followingTile(tile, index == 0);
        if (index == 0) return z;
        if (index < 0 || index >= std::ssize(tiles)) break;
    }
    throw LoadError("the level's tiles do not lead back to the first");
}

void LevelController::placeCopy(const LevelTile& tile, float z) {
    instantiate(tile.object(), &object()).setPosition(kForward * z);
}

// The density wanders between the level's own value and 0.05 above it, never thinner than the
// level asks. From 0.015 to 0.065 at the fastest speed takes about ten seconds; then it rests
// before the next target.
Routine LevelController::driftFog() {
    for (;;) {
        const float target = weatherData.fogDensity + rng().range(0.f, kFogDriftRange);
        const float speed = rng().range(kSlowestFogDrift, kFastestFogDrift);
        while (std::abs(sceneLighting().fog.density - target) > kFogTolerance) {
            co_await endOfFrame();
            float& density = sceneLighting().fog.density;
            density = moveTowards(density, target, frameTime().delta * speed);
        }
        co_await seconds(rng().range(kShortestFogRest, kLongestFogRest));
    }
}

}  // namespace brakmoor
