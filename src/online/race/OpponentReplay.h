// Rides the opponent's bike along their recorded run, and lets what happened to them happen again.
#pragma once

#include "online/records/RunRecording.h"
#include "platform/scene/Component.h"
#include "race/director/RunScore.h"

namespace brakmoor {

/// Stands on the opponent's bike.
class OpponentReplay : public Component {
public:
    float opponentScore = 0.f;
    ScoreMultiplier opponentScoreMultiplier;
    /// On the race clock; 0 until the recording has reached its finish.
    float multiplayerOpponentFinishTime = 0.f;
    /// A crash of the opponent has taken a vehicle out of the traffic that the player is in.
    Event<> trafficDisturbed;

    /// Applies the next event if it is due; one a frame at the most.
    void replayNextEvent();

private:
    void awake() override;
    void onEnable() override;
    void update() override;

    void UpdateOpponent(float step);
    void replayCrash(const IngameDataCrash& crash);

    Handle<CarController> bike_;
    RunRecording run_;
    std::size_t nextSample_ = 0;
    std::size_t nextEvent_ = 0;
};

}  // namespace brakmoor
