// Starts the catalogue's current race of a kind on the current map.
#pragma once

#include "core/AppState.h"
#include "core/racing/RacingController.h"
#include "widgets/navigation/RaceLaunch.h"

namespace brakmoor {

inline void startCatalogueRace(Component& owner, RacingType type) {
    RacingController& racing = *RacingController::instance();
    racing.currentRacingType = type;
    chooseGameType(GameType::Racing);
    appState().setCurrentLevelType(racing.currentMap().levelType);
    appState().currentWeatherType = racing.currentRace()->weatherType;
    appState().currentLaneType = LaneType::Oneway;
    leaveMenu(true);
    loadRaceScene(owner);
}

}  // namespace brakmoor
