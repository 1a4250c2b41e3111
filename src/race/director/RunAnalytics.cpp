/*
 * Puts together the parameter lists of a run's analytics events and hands them to QXAnalytics. The
 * run and quit events start from an empty list, let addBike and addControls append to it and move
 * it into the call, so keys keep the order in which they were added. addBike reads the bike
 * through the run state, so those two need a bike in place, while the success event does not.
 */
#include "race/director/RunAnalytics.h"

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "core/racing/MissionsManager.h"
#include "race/bike/CarController.h"
#include "race/director/RunState.h"
#include "services/analytics/QXAnalytics.h"

namespace brakmoor {
namespace {

/// The reports know these keys by this spelling.
constexpr std::pair<const char*, UpgradeKind> kUpgradeKeys[] = {
    {"moto_maxspeed_upgrade", UpgradeKind::MaxSpeed},
    {"moto_acceleration_upgarade", UpgradeKind::Acceleration},
    {"moto_handling_upgrade", UpgradeKind::Handling},
    {"moto_braking_upgrade", UpgradeKind::Braking},
    {"moto_nitro_upgrade", UpgradeKind::Nitro},
};

}  // namespace

void addBike(EventParameters& keys) {
    const CarData& bike = runState().carController->carData();
    keys.emplace_back("current_mission", MissionsManager::instance()->GetCurrentMissionID());
    keys.emplace_back("moto_id", bike.model);
    // One key for each row of the table: a new upgrade kind is reported only once it has a row
    // there.
    for (const auto& [key, kind] : kUpgradeKeys) {
        keys.emplace_back(key, bike.upgradeLevel(kind));
    }
}

void addControls(EventParameters& keys) {
    keys.emplace_back("control_type", DataController::controlMode());
    keys.emplace_back("camera", DataController::cameraMode());
}

void logRunEvent(const std::string& name, const std::string& key, const std::string& value) {
    EventParameters keys;
    if (!key.empty()) keys.emplace_back(key, value);
    addBike(keys);
    addControls(keys);
    QXAnalytics::LogEvent(name, std::move(keys));
}

void logRunQuit(const std::string& fromScreen, const std::string& toScreen) {
    EventParameters keys;
    addBike(keys);
    keys.emplace_back("quit_screen_from", fromScreen);
    keys.emplace_back("quit_screen_to", toScreen);
    addControls(keys);
    QXAnalytics::LogEvent("level_quit", std::move(keys));
}

void logMissionSuccess(int missionId) {
    QXAnalytics::LogEvent("level_success",
                          {{std::string(enumName(appState().currentGameType())), missionId}});
}

}  // namespace brakmoor
