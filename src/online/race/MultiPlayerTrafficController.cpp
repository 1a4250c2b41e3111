#include "online/race/MultiPlayerTrafficController.h"

#include "online/client/MultiplayerConnection.h"
#include "race/bike/CarController.h"
#include "race/level/LevelController.h"
#include "race/traffic/Lanes.h"

namespace brakmoor {
namespace {

constexpr float kMetresPerSecondPerFactor = 50.f;
/// Metres behind the bike at which a vehicle moves on to its next repetition.
constexpr float kKeptBehind = 120.f;
/// Radians per second.
constexpr float kSwingRate = 0.1f;
/// Metres per second for each km/h that a vehicle is said to drive.
constexpr float kShownSpeedFactor = 0.52f;

}  // namespace

void MultiPlayerTrafficController::start() {
    const GameData& match = onlineSession().match;
    // Recorded runs depend on the order of these draws.
    Random seeded(match.Seed);
    std::array<float, kLaneCount> laneLengths{};
    for (const TrafficCar& row : trafficCars_) {
        AIController& ai = createVehicle(row.name, row.type);
        ai.multiplayerIndex = static_cast<int>(activeAI_.size());
        ai.isActive = true;
        activeAI_.emplace_back(ai);

        float& laid = *std::ranges::min_element(laneLengths);
        const float length = 2.f * ai.halfLength;
        const float gap =
            seeded.range(length + 40.f + 40.f * match.Speed, length + 80.f + 140.f * match.Speed);
        Slot& slot = slots_.emplace_back();
        slot.lane = static_cast<int>(&laid - laneLengths.data());
        slot.sinOffset = seeded.range(0.f, 40.f);
        slot.positionMin = laid + ai.halfLength;
        slot.positionMax = laid + gap - ai.halfLength;
        slot.xOffset = ai.level < 3 ? 0.f : seeded.range(-0.4f, 0.4f);
        laid += gap;
    }
    totalLength_ = std::ranges::max(laneLengths);
    globalSpeed_ = match.Speed * kMetresPerSecondPerFactor;
}

void MultiPlayerTrafficController::moveToStart() {
    TrafficController::moveToStart();
    levelOffset_ -= LevelController::instance()->levelLength;
}

void MultiPlayerTrafficController::update() {
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        place(*activeAI_[index], slots_[index]);
    }
}

void MultiPlayerTrafficController::place(AIController& ai, Slot& slot) {
    const float time = runState().gameTime();
    const float swing = (std::sin((time + slot.sinOffset) * kSwingRate) + 1.f) / 2.f;
    const float patternZ =
        time * globalSpeed_ + levelOffset_ + lerp(slot.positionMin, slot.positionMax, swing);
    const float bikeZ = runState().carController->getPosition().z;
    const int repetition = saturated(std::ceil((bikeZ - kKeptBehind - patternZ) / totalLength_));
    const bool movedOn = std::exchange(slot.repetition, repetition) != repetition;
    if (movedOn) makeReusable(ai);
    // A vehicle that was knocked out stays where it is until its stretch of road has passed.
    if (ai.isCrashed()) return;

    const float z = patternZ + static_cast<float>(repetition) * totalLength_;
    const float step = frameTime().delta;
    if (movedOn) {
        ai.speed = globalSpeed_ / kShownSpeedFactor;
    } else if (step > 0.f) {
        ai.speed = (z - ai.z()) / step / kShownSpeedFactor;
    }
    ai.currentLaneIndex = ((slot.lane + repetition) % kLaneCount + kLaneCount) % kLaneCount;
    ai.object().setLocalPosition({kLanePositions[ai.currentLaneIndex] + slot.xOffset, 0.f, z});
}

}  // namespace brakmoor
