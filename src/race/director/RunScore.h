// The score and statistics of a run, and what they are worth in coins and experience.
#pragma once

#include <string_view>

#include "platform/Process.h"
#include "platform/base/Math.h"

namespace brakmoor {

/// km/h from which time counts as high speed and a close pass scores.
inline constexpr float kHighSpeed = 100.f;
/// Seconds for which a multiplier lasts.
inline constexpr float kNearPassMaximumDuration = 4.f;
inline constexpr int kNearPassScore = 100;

/// The whole points of a score, as every screen, record and board takes them: a point is earned only once it
/// is whole.
constexpr int wholePoints(float score) {
    return saturated(score);
}

/// Grows by one with each close pass and falls back to one when none follows in time.
struct ScoreMultiplier {
    int value = 1;
    /// On the game clock.
    float lastNearPassTime = 0.f;

    void lapse(float now) {
        if (now > lastNearPassTime + kNearPassMaximumDuration) value = 1;
    }
    /// From 1 down to 0.
    float timeLeftShare(float now) const {
        return value == 1 ? 1.f
                          : (lastNearPassTime + kNearPassMaximumDuration - now) / kNearPassMaximumDuration;
    }
};

/// Times are seconds, speeds km/h.
struct RunScore {
    float selfScore = 0.f;
    ScoreMultiplier selfScoreMultiplier;
    int maxScoreMultiplier = 1;
    bool isBrakeUsed = false;

    /// The unbroken stretches under way.
    float currentHighSpeedDuration = 0.f;
    float currentOppositeLaneDuration = 0.f;
    /// The totals of the run.
    float finalHighspeedDuration = 0.f;
    float finalFrontliftDuration = 0.f;
    float finalWrongLaneDuration = 0.f;

    int finalNearPassCount = 0;
    int nearPassBusCount = 0;
    /// Trucks and police cars.
    int nearPassTruckCount = 0;
    int nearPassWhileWheelieCount = 0;
    int eliminatedPolice = 0;

    /// Kept from run to run until the app closes.
    float finalMaxSpeed = 0.f;
    // As of the last `prepareFinalValues`; the distance is in kilometres.
    float finalDistance = 0.f;
    float finalScore = 0.f;
    int finalXP = 0;
    int finalEliminatedPolice = 0;

    void reset() { *this = {.finalMaxSpeed = finalMaxSpeed}; }
    /// One frame of riding, `step` seconds of game time long.
    void addFrame(float speed, bool frontLifted, float step);
    void addLaneTime(bool inOppositeLane, float step);
    /// Returns the points it gave.
    int addNearPass(std::string_view carName, bool frontLifted, float now);
    void prepareFinalValues(float kilometres);

    int getFinalScoreCoins() const { return static_cast<int>(finalScore * 0.01f); }
    int getFinalDistanceCoins() const { return static_cast<int>(finalDistance * 100.f); }
    int getFinalNearPassCoins() const { return finalNearPassCount * 20; }
    int getFinalHighSpeedCoins() const { return static_cast<int>(finalHighspeedDuration * 10.f); }
    int getFinalFrontLiftCoins() const { return static_cast<int>(finalFrontliftDuration * 10.f); }
    int getFinalWrongLaneCoins() const { return static_cast<int>(finalWrongLaneDuration * 4.f); }
    int getFinalEliminateCoins() const { return finalEliminatedPolice * 100; }
    /// All of them but the score's.
    int getFinalTotalCoins() const;
};

inline RunScore& runScore() {
    return state<RunScore>();
}

}  // namespace brakmoor
