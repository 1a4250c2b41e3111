/*
 * Checks the arithmetic of riding without a scene or a running race: drivetrain, front lift,
 * contact side and run score are plain values driven by hand. Time passes just where a test hands
 * over a step or a clock reading, so nothing depends on the speed of the machine.
 */
#include <gtest/gtest.h>

#include "race/bike/BikeContacts.h"
#include "race/bike/Drivetrain.h"
#include "race/bike/FrontLift.h"
#include "race/director/RunScore.h"

namespace brakmoor {
namespace {

constexpr float kStep = 1.f / 60.f;

Drivetrain drivetrain(int gears) {
    Drivetrain bike;
    bike.prepareDrivetrain({.upgradedMaxSpeed = 210.f,
                            .upgradedBraking = 80.f,
                            .upgradedAcceleration = 36.f,
                            .maxEngineGear = gears},
                           false);
    return bike;
}

// Goes through throttle, drag and gear change in that order for each frame. The duration becomes
// whole frames: 200 seconds are 12000 rounds.
void holdThrottle(Drivetrain& bike, float duration, bool nitro) {
    for (int frame = roundToInt(duration / kStep); frame > 0; --frame) {
        bike.throttle(kStep, false, nitro);
        bike.drag(kStep);
        bike.shift();
    }
}

TEST(DrivetrainTest, TheGainFallsWithTheGearAndHalvesInATurn) {
    const struct {
        int gears, gear;
        float steering;
        bool nitro;
        float gain;
    } cases[] = {{6, 1, 1.f, false, 36.f},   {6, 2, 1.f, false, 12.f}, {6, 3, 0.3f, false, 9.f},
                 {6, 3, 0.31f, false, 4.5f}, {6, 6, 0.f, false, 4.f},  {6, 4, 0.f, true, 24.f},
                 {1, 1, 1.f, false, 60.f}};
    for (const auto& [gears, gear, steering, nitro, gain] : cases) {
        Drivetrain bike = drivetrain(gears);
        bike.currentGear = gear;
        const float before = bike.currentSpeed;
        // Half a second of gain: 36 in first gear must add 18. A steering of 0.3 still counts as
        // straight and 0.31 as a turn, which halves 9 to 4.5.
        bike.throttle(0.5f, bike.isTurning(steering), nitro);
        EXPECT_NEAR(bike.currentSpeed - before, gain * 0.5f, 1e-3f) << "gear " << gear << " of " << gears;
    }
}

TEST(DrivetrainTest, NitroLiftsTheCapAndDragBringsTheSpeedBack) {
    Drivetrain bike = drivetrain(4);
    holdThrottle(bike, 200.f, false);
    EXPECT_NEAR(bike.currentSpeed, 210.f, 0.1f);
    EXPECT_EQ(bike.currentGear, 4);
    EXPECT_NEAR(bike.currentRPM, 3000.f, 30.f);
    holdThrottle(bike, 5.f, true);
    EXPECT_NEAR(bike.currentSpeed, 260.f, 0.1f);
    // The throttle stays open, but above the cap of 210 it no longer holds the speed: drag takes
    // off 20 in 4 seconds, about 5 a second.
    holdThrottle(bike, 4.f, false);
    EXPECT_NEAR(bike.currentSpeed, 240.f, 0.2f);
}

TEST(DrivetrainTest, TheBrakeStopsAtTheBaseSpeedUnlessTheBikeIsHeldBack) {
    Drivetrain bike = drivetrain(6);
    bike.brake(1.f, false);
    EXPECT_FLOAT_EQ(bike.currentSpeed, 30.f);
    // Held back, the bike loses the full 80 of a second's braking, from 30 down to -50, past the
    // floor that stopped it before.
    bike.brake(1.f, true);
    EXPECT_FLOAT_EQ(bike.currentSpeed, -50.f);
}

TEST(FrontLiftTest, RisesInASecondCostsSteeringAndFallsFromWhereItWas) {
    FrontLift lift;
    lift.frontLift();
    lift.advancePitch(0.f, 0.99f);
    EXPECT_FALSE(lift.frontLifted);
    lift.advancePitch(0.f, 0.02f);
    EXPECT_TRUE(lift.frontLifted);
    EXPECT_FLOAT_EQ(lift.steeringGrip(), 0.25f);
    lift.frontLiftDown();
    lift.advancePitch(0.f, 0.5f);
    EXPECT_FLOAT_EQ(lift.frontLiftDuration, 0.35f);
    lift.advancePitch(0.f, 0.5f);
    EXPECT_FLOAT_EQ(lift.steeringGrip(), 1.f);
}

TEST(ContactTest, TheSideIsThatOfTheShallowerOverlap) {
    const Rect bike{{-0.4f, -1.f}, {0.8f, 2.f}};
    // Takes the car's middle. At (0.5, 2.9) it overlaps the bike by 0.8 across and 0.1 along, so
    // the contact is in front; at (1.2, 2) by 0.1 across and 1 along, so it is on the right.
    const auto car = [](float x, float z) { return Rect{{x - 0.9f, z - 2.f}, {1.8f, 4.f}}; };
    EXPECT_EQ(contactSide(bike, car(0.5f, 2.9f)), CollisionType::FRONT);
    EXPECT_EQ(contactSide(bike, car(0.5f, -2.9f)), CollisionType::BACK);
    EXPECT_EQ(contactSide(bike, car(1.2f, 2.f)), CollisionType::RIGHT);
    EXPECT_EQ(contactSide(bike, car(-1.2f, -2.f)), CollisionType::LEFT);
}

TEST(RunScoreTest, ClosePassesMultiplyUntilFourSecondsGoBy) {
    RunScore score;
    EXPECT_EQ(score.addNearPass("vdl_bus", false, 10.f), 100);
    // The multiplier lapses by the time handed in. Exactly 4 seconds after the first pass it still
    // holds; 4.1 seconds after the second it is back at one.
    score.selfScoreMultiplier.lapse(14.f);
    EXPECT_EQ(score.addNearPass("daf_xf_2", true, 14.f), 200);
    score.selfScoreMultiplier.lapse(18.1f);
    EXPECT_EQ(score.addNearPass("police_dodge", false, 18.1f), 100);
    EXPECT_EQ(std::tuple(score.nearPassBusCount, score.nearPassTruckCount, score.nearPassWhileWheelieCount,
                         score.maxScoreMultiplier),
              std::tuple(1, 2, 1, 3));
}

TEST(RunScoreTest, SpeedScoresByTheSecondAtAnyFrameRateAndCoinsLeaveTheScoreOut) {
    for (const int framesASecond : {60, 30, 24}) {
        RunScore score{.finalHighspeedDuration = 11.35f,
                       .finalFrontliftDuration = 3.95f,
                       .finalNearPassCount = 7,
                       .eliminatedPolice = 2};
        for (int frame = 0; frame < framesASecond; ++frame) {
            // The steps add up to one second at each of the three rates, so the score must come
            // out the same.
            score.addFrame(200.f, false, 1.f / static_cast<float>(framesASecond));
            // A stopped clock steps by nothing.
            score.addFrame(200.f, false, 0.f);
        }
        score.prepareFinalValues(2.5f);
        EXPECT_NEAR(score.finalScore, 480.f, 0.01f) << framesASecond;
        EXPECT_EQ(score.getFinalTotalCoins(), 752);
    }
}

}  // namespace
}  // namespace brakmoor
