/*
 * Compares the app's current game type, and gives out the catalogue's current race only while that
 * type is Racing.
 */
#include "race/director/RunState.h"

#include "core/AppState.h"
#include "core/racing/RacingController.h"

namespace brakmoor {

bool isGameType(GameType type) {
    return appState().currentGameType() == type;
}

const RaceData* rivalRace() {
    return isGameType(GameType::Racing) ? RacingController::instance()->currentRace() : nullptr;
}

}  // namespace brakmoor
