/*
 * Checks when a lesson may interrupt a ride: first as a plain question of distance, speed and time
 * left, then in a running race, where a lesson that is due is held back near the finish.
 */
#include "core/racing/RacingController.h"
#include "race/director/LessonRoom.h"
#include "race/director/RunState.h"
#include "support/RaceFixture.h"

namespace brakmoor {
namespace {

TEST(LessonRoomTest, ALessonNeedsSecondsOfRidingBeforeTheFinishOrTheClock) {
    // An absent value means that there is no such limit, and either limit alone can refuse. 130
    // km/h is 36.1 m/s, so 200 m last 5.5 seconds, which is too short, and 500 m last 13.8. Even
    // at a standstill 60 m are refused.
    const struct {
        std::optional<float> metresLeft;
        float speed;
        std::optional<float> secondsLeft;
        bool room;
    } cases[] = {
        {std::nullopt, 130.f, std::nullopt, true},
        {500.f, 130.f, std::nullopt, true},
        {200.f, 130.f, std::nullopt, false},
        {-5.f, 130.f, std::nullopt, false},
        {60.f, 0.f, std::nullopt, false},
        {80.f, 0.f, std::nullopt, true},
        {std::nullopt, 130.f, 5.f, false},
        {std::nullopt, 130.f, 7.f, true},
        {5000.f, 130.f, 0.f, false},
    };
    for (const auto& [metresLeft, speed, secondsLeft, room] : cases) {
        EXPECT_EQ(leavesRoomForLesson(metresLeft, speed, secondsLeft), room)
            << metresLeft.value_or(-1.f) << " m at " << speed << " km/h, " << secondsLeft.value_or(-1.f)
            << " s";
    }
}

class LessonRaceTest : public RaceFixture {};

TEST_F(LessonRaceTest, TheWheelieLessonDueOnTheFinishStraightWaitsForTheNextRace) {
    RacingController::instance()->setCurrentMap(0);
    startRun(GameType::Racing);
    RunState& run = runState();
    run.willDisplayTutorialForFrontLift = true;
    const float finish = RacingController::instance()->currentMap().races[0].distance;
    const auto rideFastAt = [&](float metresLeft) {
        for (int frame = 0; frame < 10; ++frame) {
            // The distance ridden is this total plus the position along the road, so setting it
            // anew each frame keeps the finish equally far away while the bike moves.
            bike().totalDistance = finish - metresLeft - bike().getPosition().z;
            bike().currentSpeed = 130.f;
            runFrames();
        }
    };
    rideFastAt(150.f);
    EXPECT_TRUE(run.willDisplayTutorialForFrontLift);
    rideFastAt(1000.f);
    EXPECT_FALSE(run.willDisplayTutorialForFrontLift);
}

}  // namespace
}  // namespace brakmoor
