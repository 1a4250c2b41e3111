/*
 * Turns an overlap with the road side or a vehicle into changes of the bike's speed, place and
 * carStatus. A riding CarController calls checkRoadCollission after each move, while vehicles
 * report through the Enter, Stay and Exit methods. A new vehicle contact counts while carStatus is
 * NORMAL; a bump from ahead or behind sets SMALL_HIT, and Exit or a timed routine sets NORMAL
 * again. Hard contacts end in crash, which informs the game, screen, camera and sound.
 */
#include "race/bike/BikeContacts.h"

#include "race/bike/CarController.h"
#include "race/camera/CameraController.h"
#include "race/director/ControlState.h"
#include "race/director/GameController.h"
#include "race/director/RaceScreens.h"
#include "race/sound/SoundController.h"
#include "race/traffic/AIController.h"

namespace brakmoor {
namespace {

// km/h.
constexpr float kRoadSideCrashSpeed = 50.f;
constexpr float kRoadSideBumpLoss = 15.f;
constexpr float kScrapeLossPerSecond = 1.3f;
/// Metres that the bike must come back from the side before it can hit it again.
constexpr float kRoadSideClearance = 0.2f;
/// The height at which the leaning bike is measured.
constexpr float kContactHeight = 0.3f;
constexpr float kFrontContactHold = 0.5f;

void playSound(AudioType type) {
    SoundController::instance()->playFromPool(type);
}

}  // namespace

// The axis with the shallower overlap tells the side, as the vehicle has just come in that way.
// With 0.1 m of overlap in z and 1 m in x, a vehicle further up the road is in FRONT. Equal
// overlaps count as sideways.
CollisionType contactSide(const Rect& bike, const Rect& vehicle) {
    const Vec2 overlap = glm::min(vehicle.max() - bike.min, bike.max() - vehicle.min);
    const Vec2 towards = vehicle.center() - bike.center();
    if (overlap.y < overlap.x) return towards.y > 0.f ? CollisionType::FRONT : CollisionType::BACK;
    return towards.x > 0.f ? CollisionType::RIGHT : CollisionType::LEFT;
}

Vec3 contactPoint(const CarController& bike, CollisionType side) {
    if (side == CollisionType::LEFT) return bike.getPosition() - kRight * bike.halfWidth;
    if (side == CollisionType::RIGHT) return bike.getPosition() + kRight * bike.halfWidth;
    return bike.getPosition() + kForward * bike.halfLength;
}

void BikeContacts::awake() {
    bike_ = object().get<CarController>();
}

Rect BikeContacts::rect() const {
    const CarController& bike = *bike_;
    const Vec3 position = bike.getPosition();
    // A lean of 30 degrees to the left moves the rectangle 0.17 m to the left.
    const float shift = std::tan(bike.leanAngle() * kDegToRad) * kContactHeight;
    const Vec2 half(bike.halfWidth, bike.halfLength);
    return {Vec2(position.x - shift, position.z) - half, 2.f * half};
}

void BikeContacts::checkRoadCollission() {
    const Vec3 position = bike_->getPosition();
    const float limit = bike_->availableRoadWidth();
    // Arms the next hit. With a limit of 5, a bike that keeps pushing outwards is set back to 5
    // each frame but hit once, and it can be hit again after it has come inside 4.8.
    if (std::abs(position.x) < limit - kRoadSideClearance) canHitRoadSide_ = true;
    if (std::abs(position.x) <= limit) return;

    object().setLocalPosition({std::copysign(limit, position.x), position.y, position.z});
    object().setLocalRotation(kNoRotation);
    if (std::exchange(canHitRoadSide_, false)) hitRoadSide(position.x < 0.f);
}

void BikeContacts::hitRoadSide(bool isLeft) {
    CarController& bike = *bike_;
    if (bike.currentSpeed >= kRoadSideCrashSpeed)
        return crash(isLeft ? CollisionType::LEFT : CollisionType::RIGHT, isLeft, 0.f);
    CameraController::instance()->shakeCamera(bike.currentSpeed);
    bike.totalGasDuration = 0.f;
    bike.currentSpeed = std::max(bike.baseSpeed, bike.currentSpeed - kRoadSideBumpLoss);
    playSound(AudioType::HIT);
}

void BikeContacts::crash(CollisionType side, bool glassOnLeft, float speedAfter) {
    CarController& bike = *bike_;
    GameController::instance()->playerMadeCrash();
    GameController::instance()->playCrashParticleAtPos(contactPoint(bike, side), bike);
    raceScreens().displayBrokenGlass(glassOnLeft);
    CameraController::instance()->shakeCamera(bike.currentSpeed);
    playSound(AudioType::CRASH);
    // Set after the shake, which takes the speed of the impact. It is negative after a crash with
    // an oncoming vehicle, which throws the bike back.
    bike.currentSpeed = speedAfter;
    SoundController::instance()->fadeOutCarEngineVolume();
}

void BikeContacts::graze(const AIController& ai) const {
    CameraController::instance()->shakeCamera(bike_->currentSpeed);
    playSound(ai.hornType);
    playSound(AudioType::HIT);
}

void BikeContacts::keepBehind(const AIController& ai) {
    Vec3 position = bike_->getPosition();
    position.z = std::min(position.z, ai.backZ() - bike_->halfLength);
    object().setLocalPosition(position);
}

void BikeContacts::AIColliderEnter(CollisionType collisionType, AIController& ai) {
    CarController& bike = *bike_;
    const bool running = runState().isInGame() || runState().gameStatus == GameStatus::STARTING;
    if (bike.carStatus != CarStatus::NORMAL || !running) return;

    const float closingSpeed = bike.currentSpeed - ai.speed;
    // At 120 km/h the tolerated closing speed is 24, so a vehicle doing 100 gives a bump and one
    // doing 90 a crash. A faster vehicle that runs into the back gives a negative closing speed,
    // which counts as gentle.
    const bool gentle = closingSpeed < toleratedClosingSpeed(bike.currentSpeed);
    if (!ai.isSameDirection || ai.type == AIType::POLICE || (!gentle && !ai.isCrashed())) {
        raceEvents().vehicleTouched.raise(collisionType, ai, true);
        return crash(collisionType, ai.x() < bike.getPosition().x, ai.isSameDirection ? ai.speed : -ai.speed);
    }
    // What remains here is a hard hit on a vehicle that has already crashed, which has no effect.
    if (!gentle) return;

    const bool ahead = collisionType == CollisionType::FRONT;
    const bool behind = collisionType == CollisionType::BACK;
    if (ahead || behind) bike.carStatus = CarStatus::SMALL_HIT;
    if (ahead) keepBehind(ai);
    if (ai.isCrashed()) return;

    // The bike drops below the vehicle's speed by half the closing speed: 120 against 100 leaves
    // 90.
    if (ahead) bike.currentSpeed = std::max(0.f, std::min(bike.currentSpeed, ai.speed - 0.5f * closingSpeed));
    graze(ai);
    // In a racing game a SPORT vehicle from behind gives the shake and sounds, but the touch is
    // not reported and the vehicle is not knocked out.
    if (behind && ai.type == AIType::SPORT && isGameType(GameType::Racing)) return;
    raceEvents().vehicleTouched.raise(collisionType, ai, false);
    if (behind) {
        // Two km/h slower than the bike, so that the vehicle falls back instead of pushing on.
        ai.speed = std::max(0.f, bike.currentSpeed - 2.f);
        ai.knockOut();
    }
}

void BikeContacts::AIColliderStay(CollisionType collisionType, const AIController& ai) {
    CarController& bike = *bike_;
    if (collisionType == CollisionType::LEFT || collisionType == CollisionType::RIGHT) {
        const float steering = controls().steeringAngle;
        const bool steersAway = collisionType == CollisionType::LEFT ? steering > 0.f : steering < 0.f;
        // Without sideways speed the bike cannot press into the vehicle; steering away gives it
        // back at once.
        bike.currentStrafeSpeed = steersAway ? bike.cachedCarData.upgradedHandling : 0.f;
        if (runState().isInGame()) bike.currentSpeed -= kScrapeLossPerSecond * frameTime().delta;
        return;
    }
    const bool upright = bike.carStatus == CarStatus::SMALL_HIT || bike.carStatus == CarStatus::NORMAL;
    if (collisionType != CollisionType::FRONT || !runState().isInGame() || !upright) return;
    startRoutine(handleFrontSideHit());
    bike.currentSpeed = std::max(0.f, std::min(bike.currentSpeed, ai.speed - 1.f));
    keepBehind(ai);
}

Routine BikeContacts::handleFrontSideHit() {
    bike_->carStatus = CarStatus::SMALL_HIT;
    co_await seconds(kFrontContactHold);
    // Another status may have been set during the wait, and it must stay.
    if (bike_->carStatus == CarStatus::SMALL_HIT) bike_->carStatus = CarStatus::NORMAL;
}

void BikeContacts::AIColliderExit() {
    // Undoes the zero that a side contact may have left, which would keep the bike from moving
    // sideways.
    bike_->currentStrafeSpeed = bike_->cachedCarData.upgradedHandling;
    if (bike_->carStatus == CarStatus::SMALL_HIT) bike_->carStatus = CarStatus::NORMAL;
}

}  // namespace brakmoor
