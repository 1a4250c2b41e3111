/*
 * Drives the player's bike frame by frame and moves it between its states. carType must be set
 * before prepareForGame, which adds contacts and engine sound to the player's bike alone. update
 * then either rides or, after a crash or the finish, slides the bike. A ride settles the speed
 * first, then poses and moves the bike, wraps the road, checks its sides, and last feeds sound and
 * score. carStatus is shared with BikeContacts, which can change it between frames.
 */
#include "race/bike/CarController.h"

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "platform/scene/Bindings.h"
#include "race/bike/BikeAssembly.h"
#include "race/bike/BikeContacts.h"
#include "race/bike/RiderController.h"
#include "race/camera/CameraController.h"
#include "race/director/ControlState.h"
#include "race/director/GameController.h"
#include "race/director/RunScore.h"
#include "race/director/Stunts.h"
#include "race/level/LevelController.h"
#include "race/sound/SoundController.h"
#include "race/traffic/Lanes.h"
#include "race/traffic/TrafficController.h"
#include "widgets/navigation/MenuState.h"

namespace brakmoor {
namespace {

/// Metres per second sideways for each point of handling.
constexpr float kStrafePerHandling = 0.08f;
/// km/h per second.
constexpr float kCrashDeceleration = 200.f;
/// This close to its top speed, the engine counts as working.
constexpr float kLoadMargin = 3.f;
/// Metres beyond the level's end at which the road wraps.
constexpr float kWrapMargin = 20.f;
/// Metres past the middle from which the bike is in the opposite lane.
constexpr float kMiddleMargin = 0.5f;

}  // namespace

void CarController::bind(Bindings& scene) {
    scene.required("model", model);
    carData_ = &getCarWithModel(model);
    // getCarWithModel gives another record for an unknown name instead of failing, so the names
    // are compared.
    if (carData_->model != model) scene.node().fail("names a bike that the catalogue lacks: " + model);
    halfWidth = carData_->size.x * 0.5f;
    halfLength = carData_->size.y * 0.5f;
    scene.value("frontLiftCurve", frontLiftCurve);
    scene.value("frontLiftDownCurve", frontLiftDownCurve);
    bindBody(scene);
}

void CarController::onEnable() {
    listen(playerEvents().qualityChanged, &CarController::qualityChanged);
}

void CarController::qualityChanged(int level) {
    // Without a GameController the mirrors stay as they are. prepareForGame also calls this
    // directly, so the current level applies before it first changes.
    if (GameController::instance()) SetMirrors(carType == CarType::PLAYER && level > 1);
}

void CarController::prepareForGame() {
    ResetControls();
    inGame = true;
    hasExtraLife = carData().hasExtraLife;
    startLaneIndex_ = isGameType(GameType::Missions) && !DataController::trafficDirRight() ? 1 : 2;
    prepareDrivetrain(CachedCarData::of(carData()), isGameType(GameType::Multiplayer));
    currentStrafeSpeed = cachedCarData.upgradedHandling;
    prepareBody(object());

    if (carType == CarType::PLAYER) {
        // An opponent's bike gets no contacts, so ride and resetCar are for the player's bike
        // alone.
        contacts_ = object().add<BikeContacts>();
        SoundController& sound = *SoundController::instance();
        sound.setCarEngineSound(carData().engineSoundID, object());
        sound.startCarEngineSound();
        sound.fadeInCarEngineVolume();
    }
    turnStopsOff();
    SetLights(appState().currentWeatherType == WeatherType::Night);
    qualityChanged(DataController::qualityLevel());
    SetRider(*this);
}

bool CarController::bikesMove() {
    return menuStatus().menuState == MenuState::INGAME && runState().gameStatus != GameStatus::PAUSED;
}

// A handling of 50 gives 4 m/s at a steering of 1.
float CarController::strafeRate() const {
    return currentStrafeSpeed * kStrafePerHandling;
}

void CarController::update() {
    if (!inGame || carType != CarType::PLAYER || !bikesMove()) return;
    const float step = frameTime().delta;
    if (carStatus != CarStatus::CRASHED && !runState().selfFinished) return ride(step);

    totalGasDuration = 0.f;
    bodyTransform->setLocalRotation(kNoRotation);
    // A bike that was thrown back keeps sliding until it is set on the road again.
    slide(currentSpeed > 0.f ? kCrashDeceleration : 0.f, step);
    raceEvents().bikeMoved.raise();
}

void CarController::slide(float deceleration, float step) {
    object().setLocalPosition(getPosition() + kForward * (currentSpeed * speedFactor * step));
    // From 100 km/h a crashed bike stands still after half a second. A deceleration of 0 must skip
    // this, as max would at once cut the negative speed of a bike thrown back to 0.
    if (deceleration > 0.f) currentSpeed = std::max(currentSpeed - deceleration * step, 0.f);
}

void CarController::ride(float step) {
    // Taken before controls, drag and gears act, as the acceleration and the engine's load are
    // judged against it.
    const float speedBefore = currentSpeed;
    // Before the run is in game the controls are not read, but the bike still moves at its speed.
    const bool turning = runState().isInGame() && followControls(step);
    drag(step);
    if (shift()) playMuzzle();
    measureAcceleration(speedBefore, step);
    leanAndPitch(step);
    tiltOrbit(frontLiftAngle, step);

    const Vec3 from = getPosition();
    moveTo({from.x + step * steeringAngle * strafeRate(), 0.f, from.z + currentSpeed * speedFactor * step},
           step);
    blink(step);
    currentLaneIndex = laneAt(getPosition().x).value_or(currentLaneIndex);
    wrapRoad();
    contacts_->checkRoadCollission();
    // The road side may just have crashed the bike. Sound and score are then skipped, so the
    // engine that crash is fading out gets no new pitch.
    if (!runState().isInGame() || carStatus == CarStatus::CRASHED) return;

    SoundController& sound = *SoundController::instance();
    const bool flatOut = currentSpeed >= cachedCarData.upgradedMaxSpeed - kLoadMargin;
    sound.setCarEngineSoundPitch(currentRPM / maxRPM, flatOut || (!turning && speedBefore < currentSpeed));
    // Silent up to 75 km/h, 0.3 at 120 and 0.5 from 150.
    sound.setWindSoundVolume(std::clamp(currentSpeed / 150.f - 0.5f, 0.f, 0.5f));
    scoreFrame(step);
    raceEvents().bikeMoved.raise();
}

bool CarController::followControls(float step) {
    const ControlState& asked = controls();
    steeringAngle = asked.steeringAngle * steeringGrip();
    showStops(asked.isBrakePressed);
    // The brake wins over gas, and nitro counts as gas. Braking or coasting ends the stretch that
    // totalGasDuration measures.
    if (asked.isBrakePressed || !(asked.isGasPressed || stunts().isNitroDown)) {
        totalGasDuration = 0.f;
        if (asked.isBrakePressed) brake(step, carStatus == CarStatus::SMALL_HIT);
        return false;
    }
    totalGasDuration += step;
    maxGasDuration = std::max(maxGasDuration, totalGasDuration);
    const bool turning = isTurning(steeringAngle);
    throttle(step, turning, stunts().isNitroActive);
    return turning;
}

void CarController::leanAndPitch(float step) {
    advancePitch(acceleration, step);
    poseBody(steeringAngle, currentSpeed, carData().xRotationFactor, frontLiftAngle, step);
}

void CarController::moveTo(Vec3 position, float step) {
    // Adding kForward halves the angle, so a path 20 degrees off the road turns the bike towards
    // 10. It also leaves a usable heading when the bike stands still and the direction is zero.
    // This needs the old position, so it comes before the move.
    const Vec3 heading = directionOf(position - getPosition(), Vec3(0.f)) + kForward;
    object().setLocalPosition(position);
    object().setLocalRotation(lerp(object().localRotation(), lookRotation(heading), step * 5.f));
    spinWheels(currentSpeed * speedFactor * step);
}

void CarController::wrapRoad() {
    const float levelLength = LevelController::instance()->levelLength;
    if (getPosition().z < levelLength + kWrapMargin) return;
    totalDistance += levelLength;
    // Subtracts the length instead of setting z to 0: in a level of 1000 m, 1020.5 becomes 20.5
    // while totalDistance gains 1000, so their sum does not jump.
    object().setLocalPosition(getPosition() - kForward * levelLength);
    TrafficController::instance()->moveToStart();
    raceEvents().roadWrapped.raise();
}

void CarController::scoreFrame(float step) const {
    runScore().addFrame(currentSpeed, frontLifted, step);
    if (isGameType(GameType::Missions) && appState().currentLaneType == LaneType::Twoway) {
        // Positive on the oncoming side, whichever side traffic keeps to. With traffic on the
        // right, an x of -0.8 gives 0.8, which is past the margin.
        const float towardsOncoming = DataController::trafficDirRight() ? -getPosition().x : getPosition().x;
        runScore().addLaneTime(towardsOncoming > kMiddleMargin, step);
    }
}

void CarController::blink(float step) {
    if (carStatus != CarStatus::BLINKING) return;
    if (blinker_.advance(step)) {
        showRenderers(blinker_.shown);
        // This call flips the rider and takes no state, so it must run once for each change of
        // shown to keep rider and bike in step.
        if (carType == CarType::PLAYER) riderController->ToggleRenderers();
    }
    if (blinker_.isOver()) makeVulnerable();
}

void CarController::stopBlinking() {
    // Blinking may end while the bike is hidden, and the rider then needs one more flip to be seen
    // again.
    if (!blinker_.shown && carType == CarType::PLAYER) riderController->ToggleRenderers();
    showRenderers(true);
    blinker_ = {};
}

void CarController::makeInvulnerable() {
    // BikeContacts ignores new vehicle contacts in this status, and blink ends it after about a
    // second of riding.
    carStatus = CarStatus::BLINKING;
    turnStopsOff();
}

void CarController::makeVulnerable() {
    stopBlinking();
    turnStopsOn();
    carStatus = CarStatus::NORMAL;
    if (carType == CarType::PLAYER) CameraController::instance()->resetCamera();
}

void CarController::showStops(bool shown) {
    if (inGame) stoplight->setActive(shown);
}

void CarController::realignPosition(bool resetZ) {
    object().setLocalPosition({kLanePositions[startLaneIndex_], 0.f, resetZ ? 0.f : getPosition().z});
    currentLaneIndex = startLaneIndex_;
}

void CarController::backToStartLane(bool resetZ) {
    stopBlinking();
    turnStopsOff();
    realignPosition(resetZ);
    currentSpeed = baseSpeed;
    currentGear = 1;
    currentStrafeSpeed = cachedCarData.upgradedHandling;
    CameraController::instance()->resetCamera();
}

void CarController::realignCar() {
    // backToStartLane clears the blinker but not this status, so the bike goes on to blink for a
    // full second, at the same place along the road.
    carStatus = CarStatus::BLINKING;
    backToStartLane(false);
    TrafficController::instance()->resetAllPoliceAIs();
    SoundController::instance()->startCarEngineSound();
}

void CarController::resetCar() {
    cancelInvoke();
    // A pending handleFrontSideHit would otherwise live on and could end the first bump of the new
    // run too early.
    contacts_->stopAllRoutines();
    ResetControls();
    carStatus = CarStatus::NORMAL;
    backToStartLane(true);
    hasExtraLife = carData().hasExtraLife;
    steeringAngle = 0.f;
    totalDistance = 0.f;
    totalGasDuration = 0.f;
    cancelFrontLift();
}

void CarController::stopCar() {
    currentSpeed = 0.f;
    // Also stops sideways movement; backToStartLane gives the handling back.
    currentStrafeSpeed = 0.f;
    SoundController::instance()->fadeOutCarEngineVolume();
}

}  // namespace brakmoor
