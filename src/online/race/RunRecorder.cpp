/*
 * Records the player's run as timed position samples and events, in the form that OpponentReplay
 * plays back. begin() empties the recording and subscribes to the race's events, whose handlers
 * then append to it.
 */
#include "online/race/RunRecorder.h"

#include "race/bike/CarController.h"
#include "race/director/RunScore.h"
#include "race/traffic/AIController.h"

namespace brakmoor {
namespace {

constexpr float kSampleInterval = 0.1f;

}  // namespace

void RunRecorder::begin() {
    recording_ = {};
    // Ahead of the new subscriptions, since a later stop() would end the recording just begun.
    stop();
    RaceEvents& events = raceEvents();
    const auto keep = [this](Subscription subscription) {
        subscriptions_.push_back(std::move(subscription));
    };
    keep(events.bikeMoved.subscribe([this] { recordData(); }));
    keep(events.multiplierChanged.subscribe(
        [this](int multiplier) { record(IngameDataMultiplierChanged{multiplier}); }));
    keep(events.nitroChanged.subscribe([this](bool isOn) { record(IngameDataNitroChanged{isOn}); }));
    keep(events.liftChanged.subscribe([this](bool isOn) { record(IngameDataLiftChanged{isOn}); }));
    keep(events.vehicleTouched.subscribe([this](CollisionType side, const AIController& ai, bool crashed) {
        // The vehicle is stored by its index, which the replay looks up in its own traffic.
        record(IngameDataCrash{ai.multiplayerIndex, side, crashed});
    }));
}

void RunRecorder::record(decltype(IngameData::what) what) {
    if (isRecording()) recording_.events.push_back({runState().gameTime(), what});
}

void RunRecorder::recordData() {
    const float now = runState().gameTime();
    std::vector<CarPositionData>& samples = recording_.positions;
    // After a sample at 5.00, a move at 5.05 is skipped and one at 5.12 is kept.
    if (!samples.empty() && now - samples.back().Time <= kSampleInterval) return;
    const CarController& bike = *runState().carController;
    // metresRidden() rather than z, which jumps back when the road wraps; the replay subtracts its
    // own totalDistance again.
    samples.push_back(
        {now, bike.getPosition().x, bike.metresRidden(), bike.steeringAngle, runScore().selfScore});
}

}  // namespace brakmoor
