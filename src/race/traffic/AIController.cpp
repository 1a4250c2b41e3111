/*
 * Runs one vehicle from its placement on the road to its return to the pool. Offline, each update
 * lets the driver choose a target speed and lane, slows a wreck, moves the vehicle, and then looks
 * for a close pass; online, the deciding and moving are skipped. The contact test follows in
 * lateUpdate and reports to the bike when a touch begins, lasts and ends. The fields given at
 * placement, such as actionMode and the traffic values, have to be set before enterRoad, which
 * derives the speeds from them.
 */
#include "race/traffic/AIController.h"

#include "core/player/DataController.h"
#include "platform/scene/Bindings.h"
#include "race/bike/BikeContacts.h"
#include "race/bike/CarController.h"
#include "race/director/GameController.h"
#include "race/director/RunScore.h"
#include "race/level/LevelController.h"
#include "race/sound/SoundController.h"
#include "race/traffic/Lanes.h"
#include "race/traffic/TrafficController.h"

namespace brakmoor {
namespace {

constexpr int kWanderingLevel = 3;
constexpr int kDetailedQuality = 2;
// Metres.
constexpr float kRivalWaitsFrom = 150.f;
constexpr float kPoliceLostFrom = 150.f;
constexpr float kNearPassMargin = 0.8f;
/// A pass is judged while the vehicle's front is this far behind the bike's middle.
constexpr float kNearPassFrom = -3.f;
constexpr float kNearPassTo = -0.3f;
// km/h.
constexpr float kCalmTopSpeed = 200.f;
constexpr float kWreckDeceleration = 20.f;
constexpr float kWreckStopSpeed = 5.f;
constexpr float kBrakeLightMargin = 5.f;

}  // namespace

void AIController::bind(Bindings& scene) {
    scene.value("type", type);
    scene.value("hornType", hornType);
    scene.value("level", level);
    scene.required("minSpeed", minSpeed);
    scene.required("maxSpeed", maxSpeed);
    scene.value("skidAngle", skidAngle);
    scene.value("accelerationRate", accelerationRate);
    scene.value("brakeRate", brakeRate);
    scene.required("halfLength", halfLength);
    scene.required("halfWidth", halfWidth);
    looks_.bind(scene);
}

void AIController::awake() {
    // For its whole life, since the vehicle goes back and forth to the pool.
    listenAlways(playerEvents().sfxVolumeChanged, [this](float volume) { looks_.setVolume(volume); });
    listenAlways(playerEvents().qualityChanged, [this](int) { applySettings(); });
}

void AIController::onEnable() {
    applySettings();
}

void AIController::applySettings() {
    looks_.setVolume(DataController::sfxVolume());
    detailed_ = DataController::qualityLevel() >= kDetailedQuality;
}

void AIController::setup(TrafficController& manager) {
    trafficController_ = manager;
    carController_ = runState().carController;
    looks_.setup(object());
    applySettings();
    topSpeed = maxSpeed;
}

float AIController::placeInLane(int lane, float wander) const {
    // Below level 3 the result is exactly the middle of the lane, and no random number is drawn.
    return kLanePositions[lane] + (level >= kWanderingLevel ? rng().range(-wander, wander) : 0.f);
}

// The order matters: the direction is stored before setProperties and repair turn the vehicle by
// it, and the position is set before frontZ() is read. The distance is needed here because
// decide() reads it in the first update before that update refreshes it.
void AIController::enterRoad(int lane, float z, bool isSameDir) {
    currentLaneIndex = lane;
    isSameDirection = isSameDir;
    driver_.enterLane(lane);
    object().setLocalPosition({placeInLane(lane, 0.4f), 0.f, z});
    distanceToPlayer = frontZ() - carController_->getPosition().z;
    setProperties();
    repair();
    isActive = true;
    object().setActive(true);
}

void AIController::setProperties() {
    const bool pursuing = actionMode && type == AIType::POLICE;
    looks_.face(isSameDirection);
    looks_.showSiren(pursuing);
    brakeSpeed = brakeRate;
    if (pursuing) {
        // At difficulty 0.5 a pursuing car reaches 75% of its maximum speed and starts at that
        // speed.
        topSpeed = maxSpeed * (0.5f + 0.5f * actionDifficulty);
        speed = topSpeed;
        accelerationSpeed = accelerationRate * (actionDifficulty + 0.5f) * 100.f;
        brakeSpeed = brakeRate * (actionDifficulty + 0.5f);
    } else if (actionMode) {
        // A rival's top speed lies between its limits: 100 and 200 km/h at difficulty 0.5 give
        // 150. Its speed is not set here, so after resetAI it starts from rest.
        topSpeed = minSpeed + (maxSpeed - minSpeed) * actionDifficulty;
        accelerationSpeed = accelerationRate * (0.5f + 0.5f * actionDifficulty) * 100.f;
    } else {
        topSpeed = maxSpeed * trafficSpeed;
        // The cap comes before the draw, so that the random starting speed stays under it too.
        if (trafficMobility <= 0.4f) topSpeed = std::min(topSpeed, kCalmTopSpeed);
        speed = rng().range(minSpeed * trafficSpeed, topSpeed);
        accelerationSpeed = accelerationRate * 100.f;
    }
    targetSpeed = speed;
}

void AIController::repair() {
    isCrashed_ = false;
    isColliderEnabled = true;
    canGiveScore = true;
    blinker_ = {};
    object().setLocalRotation(angleAxis(isSameDirection ? 0.f : 180.f, kUp));
    looks_.levelBody();
    looks_.switchStops(false);
    looks_.flash(VehicleLooks::Signal::Off);
    looks_.showRenderers(true);
}

void AIController::resetAI() {
    // Ends a touch while the vehicle is still in play, so that the bike is told and the next
    // placement starts without an old contact.
    endContact();
    totalDistance = 0.f;
    speed = 0.f;
    currentGear = 1.f;
    engineRPM = 0.1f;
    isActive = false;
    actionMode = false;
    object().setActive(false);
}

void AIController::knockOut() {
    isCrashed_ = true;
    // The hazard lights in limp() count their flashing from this moment.
    signalsBeginTime_ = frameTime().now;
    looks_.switchStops(true);
}

void AIController::update() {
    if (!isActive) return;
    // The seeded traffic of an online race moves its vehicles itself.
    const bool online = isGameType(GameType::Multiplayer);
    showDrivingDetails(online);
    const Road* road = online ? nullptr : &trafficController_->roadSeenBy(this);
    // A false result means the vehicle has just gone back to the pool, so nothing further may move
    // or score it this frame.
    if (road && !decide(*road)) return;
    // Rivals and pursuing police skip limp(), so a crash does not send them to the pool from here.
    if (isCrashed_ && !actionMode && !limp(online)) return;

    const float bikeZ = carController_->getPosition().z;
    distanceToPlayer = frontZ() - bikeZ;
    // True once the vehicle's rear has passed the bike's middle.
    isPlayerFront = z() > bikeZ + halfLength;
    if (road) drive(*road);
    checkNearPass();
}

void AIController::showDrivingDetails(bool online) {
    if (detailed_) looks_.spinTires(speed * frameTime().delta * 50.f);
    if (!isSameDirection) return;
    if (detailed_) {
        const LevelController& place = *LevelController::instance();
        const float stiffness = type == AIType::SPORT || type == AIType::POLICE ? 0.7f : 1.f;
        looks_.raiseBody(place.roadCurve(wrap(z() / place.levelLength, 1.f)) * stiffness);
    }
    // At 100 km/h the brake lights need a target below 95, so small corrections do not make them
    // flicker.
    if (!online) looks_.switchStops(targetSpeed < speed - kBrakeLightMargin);
}

bool AIController::decide(const Road& road) {
    // During the start the target speed stays as setProperties left it, and no lane change begins.
    if (actionMode && runState().gameStatus == GameStatus::STARTING) return true;
    driver_.checkFrontCar(road);
    // Has to follow checkFrontCar, which writes the target speed anew each frame.
    if (actionMode && distanceToPlayer > kRivalWaitsFrom && isGameType(GameType::Racing))
        targetSpeed = topSpeed * 0.5f;

    const float lead = z() - road.bike.z;
    const bool outOfRange =
        lead < TrafficController::backSpawnDistance || lead > TrafficController::frontSpawnDistance;
    // Ordinary traffic leaves when it is too far behind or ahead, pursuing police only when more
    // than 150 m behind, and a rival never by distance.
    const bool leaves = actionMode ? type == AIType::POLICE && lead < -kPoliceLostFrom : outOfRange;
    if (leaves) trafficController_->makeReusable(*this);
    return !leaves;
}

// Offline, a wreck on the road at 5 km/h or more flashes its hazards and is still driven. Once
// slower, or off the road, it stands and blinks until the blinker is over, and then goes to the
// pool.
bool AIController::limp(bool online) {
    const float step = frameTime().delta;
    speed = std::max(0.f, speed - kWreckDeceleration * step);
    if (!online && speed >= kWreckStopSpeed && std::abs(x()) <= CarController::roadWidth) {
        looks_.flash(VehicleLooks::Signal::Hazard, signalsBeginTime_);
        return true;
    }
    if (blinker_.advance(step)) looks_.showRenderers(blinker_.shown);
    if (blinker_.isOver()) {
        if (lastCollision_ != CollisionType::NONE) carController_->contacts().AIColliderExit();
        if (!online) trafficController_->makeReusable(*this);
    }
    return false;
}

void AIController::drive(const Road& road) {
    const FrameTime& time = frameTime();
    approachTargetSpeed(time.delta, actionMode);
    if (type == AIType::RACER) looks_.setEnginePitch(engineRPM + 0.6f);

    const Vec3 from = object().localPosition();
    const Vec3 to(driver_.steer(road), from.y,
                  from.z + speed * time.delta * (isSameDirection ? speedFactor : -speedFactor));
    object().setLocalPosition(to);
    // Where laneAt finds no lane, the last known one is kept.
    currentLaneIndex = laneAt(to.x).value_or(currentLaneIndex);
    // Affects only the heading, not the path: a long vehicle moving 1 m aside in 10 m turns by
    // about 1 degree instead of nearly 6.
    const Vec3 motion = (to - from) * Vec3(type == AIType::LONG ? 0.2f : 1.f, 1.f, 1.f);
    // Without forward motion there is no usable heading, so the old rotation stays.
    if (motion.z != 0.f)
        object().setLocalRotation(lerp(object().localRotation(), lookRotation(motion), time.delta * 10.f));

    const std::optional<LaneChange>& change = driver_.laneChange();
    if (actionMode) {
        const float lean = change ? change->leanAt(time.now) : 0.f;
        if (detailed_) looks_.tiltBody(-accelerationAngle(), lean * skidAngle, time.delta * 5.f);
    } else if (change) {
        looks_.flash(change->goesLeft() ? VehicleLooks::Signal::Left : VehicleLooks::Signal::Right,
                     change->beginTime);
    } else if (!isCrashed_) {
        looks_.flash(VehicleLooks::Signal::Off);
    }
}

void AIController::checkNearPass() {
    const CarController& bike = *carController_;
    const bool passing = distanceToPlayer > kNearPassFrom && distanceToPlayer < kNearPassTo && z() > 0.f;
    if (!passing || !canGiveScore || bike.currentSpeed < kHighSpeed || bike.carStatus != CarStatus::NORMAL)
        return;
    // Spent before the width is checked, so a pass that was too wide also uses up the chance for
    // this placement.
    canGiveScore = false;
    const float aside = x() - bike.getPosition().x;
    // The distance is between the middles: half widths of 0.9 and 0.4 m allow less than 2.1 m.
    if (std::abs(aside) >= halfWidth + bike.halfWidth + kNearPassMargin) return;
    GameController::playerMadeNearPass(aside > 0.f ? 1.f : -1.f, object().name);
    SoundController::instance()->playFromPool(AudioType::NEAR_PASS);
}

void AIController::lateUpdate() {
    // A rival may be eliminated while it touches the bike.
    if (!isActive) return endContact();
    const CarController& bike = *carController_;
    // A cheap test along the road that spares most distant vehicles the rectangles below.
    if (!isColliderEnabled || std::abs(z() - bike.getPosition().z) >= halfLength + bike.halfLength)
        return endContact();

    BikeContacts& contacts = bike.contacts();
    const Rect bikeRect = contacts.rect();
    const Rect ownRect{{x() - halfWidth, backZ()}, {2.f * halfWidth, 2.f * halfLength}};
    if (!ownRect.overlaps(bikeRect)) return endContact();
    // The side found at first touch is kept until the contact ends, even if the two slide along
    // each other.
    if (lastCollision_ != CollisionType::NONE) return contacts.AIColliderStay(lastCollision_, *this);
    lastCollision_ = contactSide(bikeRect, ownRect);
    contacts.AIColliderEnter(lastCollision_, *this);
}

void AIController::endContact() {
    // Clearing the side in the same step reports one exit per contact, so this may be called every
    // frame.
    if (std::exchange(lastCollision_, CollisionType::NONE) != CollisionType::NONE)
        carController_->contacts().AIColliderExit();
}

}  // namespace brakmoor
