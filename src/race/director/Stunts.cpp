/*
 * Starts and stops nitro and front lift from button presses, and passes each change on to the
 * bike, the sound and the race events. The held flags are kept apart from the active ones: a press
 * that comes while the race stands still is remembered, and actOnHeld tries it again;
 * reigniteIfHeld does the same for nitro pressed on an empty tank. The bike is reached through the
 * run state, so it has to be set there first.
 */
#include "race/director/Stunts.h"

#include "core/racing/RaceCatalogue.h"
#include "race/bike/CarController.h"
#include "race/director/ControlState.h"
#include "race/director/RaceScreens.h"
#include "race/director/RunState.h"
#include "race/sound/SoundController.h"

namespace brakmoor {
namespace {

constexpr float kNitroPerNearPass = 0.5f;

CarController& bike() {
    return *runState().carController;
}

// Goes by the nitro in the bike's data and not by the tank, so the lift stays available in a race
// without nitro.
bool hasFrontLift() {
    return bike().carData().nitro > 0.f;
}

}  // namespace

void Stunts::reset() {
    // Has to come before the overwrite below, which would clear the active flag and leave the
    // sound and exhaust on.
    endNitro();
    const RaceData* race = rivalRace();
    const float capacity =
        race && race->raceMode == RaceMode::NoNitro ? 0.f : bike().carData().upgradedNitro();
    *this = {.nitroTotalTime = capacity, .nitroTimeLeft = capacity};
}

void Stunts::update() {
    if (controls().isBrakePressed) endfrontLift();
    if (!isNitroActive) return;
    nitroTimeLeft -= frameTime().delta;
    if (nitroTimeLeft <= 0.f) endNitro();
}

void Stunts::refill() {
    // With 1.8 of 2 seconds left this fills up to 2, not 2.3; a tank of 0 stays at 0.
    nitroTimeLeft = std::min(nitroTimeLeft + kNitroPerNearPass, nitroTotalTime);
}

void Stunts::reigniteIfHeld() {
    if (isNitroDown) nitroPressed();
}

void Stunts::nitroPressed() {
    isNitroDown = true;
    if (!runState().isInGame() || isNitroActive || nitroTimeLeft <= 0.f) return;
    isNitroUsed = true;
    isNitroActive = true;
    raceEvents().nitroChanged.raise(true);
    SoundController::instance()->startNitroSound();
    bike().turnExhaustOn();
    const RaceData* race = rivalRace();
    if (race && race->bonusType == RaceBonusType::WhenNotUseNitro) raceScreens().loseRaceBonus();
}

void Stunts::nitroReleased() {
    // Whatever the race is doing: a button let go of during a pause is not held when the race goes on.
    isNitroDown = false;
    endNitro();
}

void Stunts::endNitro() {
    // The exchange makes a second call do nothing, so letting go after the tank ran dry raises no
    // second event.
    if (!std::exchange(isNitroActive, false)) return;
    raceEvents().nitroChanged.raise(false);
    SoundController::instance()->stopNitroSound();
    bike().turnExhaustOff();
}

void Stunts::frontLiftPressed() {
    if (!hasFrontLift()) return;
    isfrontLiftDown = true;
    if (!runState().isInGame() || isfrontLiftActive) return;
    isfrontLiftActive = true;
    bike().frontLift();
    raceEvents().liftChanged.raise(true);
}

void Stunts::frontLiftReleased() {
    isfrontLiftDown = false;
    endfrontLift();
}

void Stunts::endfrontLift() {
    if (!std::exchange(isfrontLiftActive, false)) return;
    bike().frontLiftDown();
    raceEvents().liftChanged.raise(false);
}

void Stunts::actOnHeld() {
    if (isNitroDown) nitroPressed();
    if (isfrontLiftDown) frontLiftPressed();
}

}  // namespace brakmoor
