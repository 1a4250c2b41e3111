/*
 * Adds up a run's score, durations and close passes, then fixes the end values from which coins
 * and experience are worked out. addFrame, addLaneTime and addNearPass feed the running totals;
 * prepareFinalValues copies the score, distance and police count into their final fields. The
 * coins for distance and police read those copies, so it must run before getFinalTotalCoins.
 */
#include "race/director/RunScore.h"

#include "platform/base/Strings.h"

namespace brakmoor {
namespace {

constexpr float kLowestScoringSpeed = 60.f;
/// Points a second for each km/h cubed: 480 a second at 200 km/h.
constexpr float kScorePerCubedSpeed = 0.00006f;
constexpr float kExperiencePerPoint = 0.0033f;

// A vehicle is told by a piece of its template's name.
constexpr std::string_view kBusName = "vdl_bus";
constexpr std::string_view kTruckAndPoliceNames[] = {"daf_xf", "police_dodge", "police_lamborghini",
                                                     "police_toyota"};

}  // namespace

// Exactly 60 km/h still pays nothing. One second at 100 km/h adds 100 cubed times 0.00006, or 60
// points, and counts as high speed.
void RunScore::addFrame(float speed, bool frontLifted, float step) {
    if (speed >= kHighSpeed) finalHighspeedDuration += step;
    if (frontLifted) finalFrontliftDuration += step;
    // By the second, so that a machine that holds fewer frames a second pays the same.
    if (speed > kLowestScoringSpeed) selfScore += step * speed * speed * speed * kScorePerCubedSpeed;
}

// One frame outside the opposite lane sets the current stretch back to zero, while the run's total
// stays.
void RunScore::addLaneTime(bool inOppositeLane, float step) {
    currentOppositeLaneDuration = inOppositeLane ? currentOppositeLaneDuration + step : 0.f;
    if (inOppositeLane) finalWrongLaneDuration += step;
}

// With the multiplier at 3 a pass gives 300 points and leaves it at 4. No time is tested here, so
// an old multiplier counts in full unless `lapse` has run first.
int RunScore::addNearPass(std::string_view carName, bool frontLifted, float now) {
    const int points = selfScoreMultiplier.value * kNearPassScore;
    selfScore += static_cast<float>(points);
    selfScoreMultiplier = {selfScoreMultiplier.value + 1, now};
    maxScoreMultiplier = std::max(maxScoreMultiplier, selfScoreMultiplier.value);

    const auto isNamed = [&](std::string_view name) { return contains(carName, name); };
    ++finalNearPassCount;
    if (isNamed(kBusName)) ++nearPassBusCount;
    if (std::ranges::any_of(kTruckAndPoliceNames, isNamed)) ++nearPassTruckCount;
    if (frontLifted) ++nearPassWhileWheelieCount;
    return points;
}

void RunScore::prepareFinalValues(float kilometres) {
    finalDistance = kilometres;
    finalScore = selfScore;
    finalEliminatedPolice = eliminatedPolice;
    // Cut down to a whole number: a score of 1000 gives 3.3, so 3 experience.
    finalXP = static_cast<int>(selfScore * kExperiencePerPoint);
}

int RunScore::getFinalTotalCoins() const {
    return getFinalDistanceCoins() + getFinalNearPassCoins() + getFinalHighSpeedCoins() +
           getFinalFrontLiftCoins() + getFinalWrongLaneCoins() + getFinalEliminateCoins();
}

}  // namespace brakmoor
