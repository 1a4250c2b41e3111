/*
 * Moves vehicles between one pool per type and the list of those on the road. A reset empties the
 * road, prepares the plan, starts the timers that make the plan harsher, and fills the road again.
 * After that the frame update compares the game clock with the next spawn times and tries one
 * random vehicle in one random lane. Placing takes a vehicle out of its pool and pooling takes it
 * off the road, so both lists stay in step only if all moves go through these two methods.
 */
#include "race/traffic/TrafficController.h"

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "core/racing/RacingController.h"
#include "platform/scene/Bindings.h"
#include "race/bike/CarController.h"
#include "race/director/RunScore.h"
#include "race/level/LevelController.h"
#include "race/traffic/Lanes.h"

namespace brakmoor {
namespace {

constexpr int kFillAttempts = 1000;
constexpr int kCityLevel = 3;
constexpr int kBikeStartLane = 2;
// Metres.
constexpr float kNearestAtStart = 30.f;
constexpr float kGridRowLength = 10.f;
// Seconds.
constexpr float kThickenInterval = 1.f;
constexpr float kSportCarInterval = 30.f;
constexpr float kPolicePressureInterval = 2.f;
constexpr float kSportCarsFromBehind = 0.8f;
constexpr float kOncomingSpeedShare = 0.4f;

const CarController& bike() {
    return *runState().carController;
}

int anyLane() {
    return rng().range(0, kLaneCount);
}

// On the city map only vehicles of level 3 or higher appear; elsewhere all do.
bool belongsOnThisMap(const AIController& ai) {
    return appState().currentLevelType() != LevelType::City || ai.level >= kCityLevel;
}

// On a two-way road lanes 0 and 1 are oncoming if the traffic direction setting is right,
// otherwise lanes 2 and 3. On other roads no lane is.
bool isOncomingLane(int lane) {
    return appState().currentLaneType == LaneType::Twoway &&
           (lane < kLaneCount / 2) == DataController::trafficDirRight();
}

/// A vehicle that the bike would catch up with comes in ahead; any other from behind.
float entryDistance(float vehicleSpeed) {
    // With the bike at 120, a vehicle of 80 enters 300 m ahead and one of 160 enters 100 m behind.
    // Equal speeds enter from behind.
    return vehicleSpeed < bike().currentSpeed ? TrafficController::frontSpawnDistance
                                              : TrafficController::backSpawnDistance;
}

}  // namespace

void TrafficCar::bind(Bindings& scene) {
    scene.required("name", name);
    scene.value("count", count);
    scene.value("type", type);
}

void TrafficController::bind(Bindings& scene) {
    scene.records("trafficCar", trafficCars_);
}

// The vehicle becomes a child of the controller's object, so hiding that object hides it too. It
// is in no list yet; the caller must put it in a pool.
AIController& TrafficController::createVehicle(const std::string& name, AIType type) {
    Object& vehicle = instantiate("Traffic/" + name, &object());
    vehicle.name = name;
    AIController& ai = *Handle(vehicle.get<AIController>());
    ai.type = type;
    ai.setup(*this);
    return ai;
}

void TrafficController::start() {
    for (const TrafficCar& row : trafficCars_) {
        // Racer rows are skipped, because rivals are created from the race's own list.
        for (int copy = 0; copy < row.count && row.type != AIType::RACER; ++copy) {
            putInPool(createVehicle(row.name, row.type));
        }
    }
    // The pools must be full by now, since the reset draws the first traffic from them.
    resetTraffic();
}

TrafficController::Pool& TrafficController::poolOf(AIType type) {
    if (type == AIType::SPORT) return usableSportAI_;
    if (type == AIType::POLICE) return usablePoliceAI_;
    // Every type without a pool of its own shares the ordinary traffic pool.
    return type == AIType::RACER ? usableRacerAI_ : usableTrafficAI_;
}

int TrafficController::countOnRoad(AIType type) const {
    return static_cast<int>(
        std::ranges::count_if(activeAI_, [&](const auto& ai) { return ai->type == type; }));
}

// Also takes newly created vehicles, for which the erase finds nothing. It must not be called for
// a vehicle already pooled, which would then be listed twice.
void TrafficController::putInPool(AIController& ai) {
    ai.resetAI();
    std::erase(activeAI_, &ai);
    poolOf(ai.type).emplace_back(ai);
}

void TrafficController::makeReusable(AIController& ai) {
    // Eliminations are counted only on this path. Resets and the removal of all police call
    // putInPool directly and leave the score alone.
    if (ai.type == AIType::POLICE && plan_.countsEliminations) ++runScore().eliminatedPolice;
    putInPool(ai);
}

void TrafficController::resetAllPoliceAIs() {
    // Runs backwards because putInPool erases from this very list; going forwards would skip the
    // vehicle after each one removed.
    for (std::size_t place = activeAI_.size(); place-- > 0;) {
        if (activeAI_[place]->actionMode && activeAI_[place]->type == AIType::POLICE)
            putInPool(*activeAI_[place]);
    }
}

void TrafficController::hideTraffic() {
    instance()->object().setActive(false);
}

void TrafficController::moveToStart() {
    const float levelLength = LevelController::instance()->levelLength;
    for (const Handle<AIController>& ai : activeAI_) {
        // The position falls back by one level length and totalDistance grows by the same, so the
        // distance driven carries on across the wrap.
        ai->totalDistance += levelLength;
        ai->object().setLocalPosition(ai->object().localPosition() - kForward * levelLength);
    }
}

void TrafficController::resetTraffic() {
    object().setActive(true);
    // The old timers must stop before new ones start, or each reset would add another set and the
    // plan would grow several times as fast.
    stopAllRoutines();
    while (!activeAI_.empty()) {
        putInPool(*activeAI_.back());
    }
    plan_.prepare(bike().cachedCarData.upgradedMaxSpeed);
    nextAISpawnTime_ = 0.f;
    nextPoliceSpawnTime_ = 0.f;

    if (plan_.trafficGrows) {
        startRoutine(every(kThickenInterval, [this] { plan_.thickenTraffic(); }));
        startRoutine(every(kSportCarInterval, [this] { plan_.addSportCar(); }));
    }
    if (plan_.policeGrows) {
        startRoutine(every(kPolicePressureInterval, [this] {
            plan_.raisePolicePressure();
            // A time is set only when none is pending. Otherwise this tick, every two seconds,
            // would keep pushing a longer wait back.
            if (nextPoliceSpawnTime_ || countOnRoad(AIType::POLICE) >= plan_.maxPoliceCount) return;
            nextPoliceSpawnTime_ = frameTime().now + plan_.policeInterval();
        }));
    }
    Extensions::Shuffle(usableTrafficAI_);
    if (plan_.currentSpawnDistance > 0.f) fillRoad();
    // Rivals start level with the bike or behind it, while the filling begins 30 m ahead, so the
    // two do not collide.
    if (const RaceData* race = rivalRace()) setRacers(*race);
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references would dangle. It waits before it acts, so the first action comes one full interval
// after the start.
Routine TrafficController::every(float interval, std::function<void()> act) {
    while (true) {
        co_await seconds(interval);
        act();
    }
}

void TrafficController::fillRoad() {
    // The limit ends the loop when the road is too full for the rest of the pool, or when what
    // remains does not belong on this map. Failed attempts count too.
    for (int attempt = 0; attempt < kFillAttempts && !usableTrafficAI_.empty(); ++attempt) {
        const int lane = anyLane();
        AIController& ai = *rng().pick(usableTrafficAI_);
        if (!belongsOnThisMap(ai)) continue;
        const float distance = rng().range(kNearestAtStart, frontSpawnDistance);
        if (isPositionSuitable(ai, lane, distance)) placeCar(ai, lane, distance);
    }
}

void TrafficController::setRacers(const RaceData& race) {
    // Rivals are created once. Later resets have already returned them to this pool, so they are
    // reused.
    if (usableRacerAI_.empty()) {
        for (const RacerLabels label : race.racers) {
            putInPool(createVehicle(RacingController::instance()->getRacerDataFromName(label).vehicleName,
                                    AIType::RACER));
        }
    }
    // A single rival starts in lane 1, beside the bike. Five rivals take lanes 0, 1 and 3 of the
    // front row, leaving lane 2 to the bike, then lanes 0 and 1 ten metres back.
    int lane = usableRacerAI_.size() == 1 ? 1 : 0;
    int row = 0;
    // Ends because placeCar takes each rival out of this pool.
    while (!usableRacerAI_.empty()) {
        AIController& rival = *usableRacerAI_.back();
        rival.actionMode = true;
        rival.actionDifficulty = plan_.raceDifficulty;
        rival.speed = bike().currentSpeed;
        placeCar(rival, lane, static_cast<float>(-row) * kGridRowLength);
        if (++lane == kBikeStartLane && row == 0) ++lane;
        row += lane / kLaneCount;
        lane %= kLaneCount;
    }
}

void TrafficController::update() {
    if (!runState().isInGame()) return;
    const float now = frameTime().now;
    if (now > nextAISpawnTime_ && plan_.currentSpawnDistance > 0.f) spawnTraffic();
    if (now > nextSportAISpawnTime_ && countOnRoad(AIType::SPORT) < plan_.maxSportAICount) spawnSportCar();
    // The first test asks whether a time is set, not whether it is nonzero: the 0 left by a reset
    // means a car is due at once.
    if (nextPoliceSpawnTime_ && now > *nextPoliceSpawnTime_ &&
        countOnRoad(AIType::POLICE) < plan_.maxPoliceCount)
        spawnPolice();
}

void TrafficController::spawnTraffic() {
    if (usableTrafficAI_.empty()) return;
    const int lane = anyLane();
    AIController& ai = *rng().pick(usableTrafficAI_);
    const float distance = entryDistance(ai.topSpeed);
    // A refusal leaves the clock alone, so the next frame tries again with another vehicle and
    // lane.
    if (!belongsOnThisMap(ai) || !isPositionSuitable(ai, lane, distance)) return;
    const float speed = bike().currentSpeed;
    // The faster the bike, the shorter the wait: 0.25 s at 200 km/h, 0.5 s at 100 or slower, and 1
    // s when it stands, which also avoids dividing by zero.
    nextAISpawnTime_ = frameTime().now + (speed > 0.f ? std::clamp(50.f / speed, 0.05f, 0.5f) : 1.f);
    placeCar(ai, lane, distance);
}

void TrafficController::spawnSportCar() {
    if (usableSportAI_.empty()) return;
    const int lane = anyLane();
    AIController& ai = *rng().pick(usableSportAI_);
    const float distance = rng().value() > kSportCarsFromBehind ? frontSpawnDistance : backSpawnDistance;
    if (!isPositionSuitable(ai, lane, distance)) return;
    nextSportAISpawnTime_ = frameTime().now + kSportCarInterval;
    placeCar(ai, lane, distance);
}

void TrafficController::spawnPolice() {
    if (usablePoliceAI_.empty()) return;
    const int lane = anyLane();
    AIController& ai = *rng().pick(usablePoliceAI_);
    // With no police on the road, the next car always comes from ahead.
    const float distance = countOnRoad(AIType::POLICE) == 0 ? frontSpawnDistance : entryDistance(ai.speed);
    if (!policeLevelFits(ai.level, plan_.policeDifficulty) || !isPositionSuitable(ai, lane, distance)) return;
    nextPoliceSpawnTime_.reset();
    // The time is normally left unset until the pressure timer sets it. A race sets it here, at a
    // police difficulty of 0.4 to 3 s from now.
    if (isGameType(GameType::Racing)) nextPoliceSpawnTime_ = frameTime().now + plan_.policeInterval();
    ai.actionMode = true;
    ai.actionDifficulty = plan_.policeDifficulty;
    placeCar(ai, lane, distance);
}

bool TrafficController::isPositionSuitable(const AIController& ai, int lane, float distance) {
    // Nobody is left out of the view: the candidate is still in its pool, so it cannot block
    // itself.
    const Road& road = roadSeenBy(nullptr);
    return road.isPositionSuitable({lane, road.bike.z + distance, ai.halfLength}, plan_.currentSpawnDistance,
                                   rng());
}

void TrafficController::placeCar(AIController& ai, int lane, float distance) {
    std::erase(poolOf(ai.type), &ai);
    activeAI_.emplace_back(ai);
    const bool oncoming = isOncomingLane(lane);
    ai.trafficSpeed = plan_.trafficSpeed * (oncoming ? kOncomingSpeedShare : 1.f);
    ai.trafficMobility = plan_.trafficMobility;
    // Sport cars going the bike's way run at 0.7 at least and change lanes twice as readily: a
    // mobility of 0.3 becomes 0.6, and 0.6 becomes 1.
    if (!oncoming && ai.type == AIType::SPORT) {
        ai.trafficSpeed = std::clamp(plan_.trafficSpeed, 0.7f, 1.f);
        ai.trafficMobility = clamp01(2.f * plan_.trafficMobility);
    }
    // Comes last, once speed and mobility are set for this run.
    ai.enterRoad(lane, bike().getPosition().z + distance, !oncoming);
}

const Road& TrafficController::roadSeenBy(const AIController* self) {
    const CarController& player = bike();
    // Every call rebuilds the one shared snapshot, so a reference kept from an earlier call
    // changes with it.
    road_.bike = {player.currentLaneIndex, player.getPosition().z, player.halfLength, player.currentSpeed};
    road_.vehicles.clear();
    for (const Handle<AIController>& ai : activeAI_) {
        if (ai != self) road_.vehicles.push_back(ai->asRoadUser());
    }
    return road_;
}

PolicePresence TrafficController::getPoliceDistance() const {
    PolicePresence police;
    for (const Handle<AIController>& ai : activeAI_) {
        if (ai->type != AIType::POLICE) continue;
        const float behind = bike().getPosition().z - ai->z();
        // Police ahead of the bike are counted below but do not affect the distance.
        if (behind >= 0.f) police.distance = std::min(police.distance, behind);
        // Levels 1 to 3 go to places 0 to 2; any other level makes at() throw.
        ++police.counts.at(ai->level - 1);
    }
    return police;
}

}  // namespace brakmoor
