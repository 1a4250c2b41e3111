/*
 * Moves the opponent's bike between the recorded samples and applies the recorded events on the
 * race clock. The two run separately: update() handles the position, while
 * OnlineRaceController::advance calls replayNextEvent. Both keep an index that only moves forward,
 * so samples and events have to be in order of time. While the bike is CRASHED it slides instead
 * of following its samples.
 */
#include "online/race/OpponentReplay.h"

#include "online/client/MultiplayerConnection.h"
#include "race/bike/BikeContacts.h"
#include "race/bike/CarController.h"
#include "race/director/GameController.h"
#include "race/traffic/TrafficController.h"
#include "widgets/bikes/BikeLooks.h"

namespace brakmoor {
namespace {

/// km/h per second.
constexpr float kCrashDeceleration = 100.f;
constexpr float kSecondsDown = 1.f;
// Metres within which a replayed crash also takes the vehicle out: from the opponent, and from the player.
constexpr float kVehicleReach = 10.f;
constexpr float kPlayerReach = 300.f;
constexpr float kFaintest = 0.2f;

}  // namespace

void OpponentReplay::awake() {
    bike_ = object().get<CarController>();
    // A copy, so the replay keeps its run even if the session's match changes.
    run_ = onlineSession().match.MultiplayerData;
}

void OpponentReplay::onEnable() {
    listen(raceEvents().roadWrapped, [this] {
        const float wrapped = runState().carController->totalDistance;
        // Moves the bike back by as much as the player's totalDistance has grown beyond its own.
        // If that goes from 0 to 1000, a bike at z = 1030 lands at 30, and z plus totalDistance is
        // still 1030.
        object().setLocalPosition(bike_->getPosition() - kForward * (wrapped - bike_->totalDistance));
        bike_->totalDistance = wrapped;
    });
}

void OpponentReplay::update() {
    if (!CarController::bikesMove()) return;
    const float step = frameTime().delta;
    bike_->blink(step);
    bike_->carStatus == CarStatus::CRASHED ? bike_->slide(kCrashDeceleration, step) : UpdateOpponent(step);
    const float apart = glm::distance(bike_->getPosition(), runState().carController->getPosition());
    // Opacity falls as the bikes close in: 1 from 3 metres apart, 0.5 at 2 metres, and 0.2 from
    // 1.4 metres down.
    BikeLooks::SetOpacity(std::clamp((apart - 1.f) * 0.5f, kFaintest, 1.f));
}

void OpponentReplay::UpdateOpponent(float step) {
    const float now = runState().gameTime();
    const std::vector<CarPositionData>& samples = run_.positions;
    // Stops at the first sample that is not yet past, or at the last one. With no samples or just
    // one the index stays 0, and the return below keeps samples[nextSample_ - 1] from being read.
    while (nextSample_ + 1 < samples.size() && samples[nextSample_].Time < now) {
        ++nextSample_;
    }
    if (nextSample_ == 0 || samples[nextSample_ - 1].Time < 0.f) return;
    const CarPositionData& previous = samples[nextSample_ - 1];
    const CarPositionData& next = samples[nextSample_];

    CarController& bike = *bike_;
    bike.steeringAngle = next.RotationX;
    bike.acceleration = lerp(bike.acceleration, 0.f, step * 5.f);
    bike.leanAndPitch(step);
    // Equal times would leave no span to divide by, so the later sample is taken. Otherwise, at
    // 10.05 between samples at 10.0 and 10.1, along is 0.5.
    const float along = previous.Time == next.Time ? 1.f : inverseLerp(previous.Time, next.Time, now);
    const Vec3 position(lerp(previous.PosX, next.PosX, along), 0.f,
                        lerp(previous.PosZ, next.PosZ, along) - bike.totalDistance);
    // Has to come before moveTo, as it measures the step from the old position. A frame without
    // time keeps the old speed.
    if (step > 0.f) bike.currentSpeed = (position.z - bike.getPosition().z) / step / Drivetrain::speedFactor;
    bike.moveTo(position, step);
    opponentScore = next.Score;
}

void OpponentReplay::replayNextEvent() {
    opponentScoreMultiplier.lapse(frameTime().now);
    // Of two events due in the same frame, the second waits for the next one.
    if (nextEvent_ == run_.events.size() || run_.events[nextEvent_].Time > runState().gameTime()) return;
    const auto& what = run_.events[nextEvent_++].what;
    if (const auto* crash = std::get_if<IngameDataCrash>(&what)) {
        replayCrash(*crash);
    } else if (const auto* multiplier = std::get_if<IngameDataMultiplierChanged>(&what)) {
        opponentScoreMultiplier = {multiplier->Multiplier, frameTime().now};
    } else if (const auto* nitro = std::get_if<IngameDataNitroChanged>(&what)) {
        nitro->isOn ? bike_->turnExhaustOn() : bike_->turnExhaustOff();
    } else if (const auto* lift = std::get_if<IngameDataLiftChanged>(&what)) {
        lift->isOn ? bike_->frontLift() : bike_->frontLiftDown();
    } else {
        multiplayerOpponentFinishTime = runState().gameTime();
    }
}

void OpponentReplay::replayCrash(const IngameDataCrash& crash) {
    const auto& vehicles = TrafficController::instance()->activeAI();
    // The index comes from the recording and counts in the order in which
    // MultiPlayerTrafficController created the vehicles.
    if (crash.AIIndex < 0 || crash.AIIndex >= std::ssize(vehicles)) return;
    AIController& vehicle = *vehicles[crash.AIIndex];
    CarController& bike = *bike_;
    // A vehicle already knocked out in this race does not bring the opponent down.
    if (crash.CarCrashed && !vehicle.isCrashed()) {
        bike.carStatus = CarStatus::CRASHED;
        bike.invoke("makeInvulnerable", kSecondsDown, &CarController::makeInvulnerable);
        GameController::instance()->playCrashParticleAtPos(contactPoint(bike, crash.CollisionType), bike);
    }

    const float z = bike.getPosition().z;
    const float playerZ = runState().carController->getPosition().z;
    // Also reached when the opponent touched a vehicle without falling. If the player is 350
    // metres away, the vehicle stays in traffic and the player's recording goes on.
    if (std::abs(vehicle.z() - z) >= kVehicleReach || std::abs(playerZ - z) >= kPlayerReach) return;
    if (crash.CollisionType == CollisionType::BACK) vehicle.speed = bike.currentSpeed;
    vehicle.knockOut();
    vehicle.isColliderEnabled = false;
    trafficDisturbed.raise();
}

}  // namespace brakmoor
