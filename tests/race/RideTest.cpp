/*
 * Rides whole races through the fixture. A test stores the settings that a run is built from,
 * starts the run, puts the live bike and vehicles where it wants them, runs frames and reads the
 * outcome from the run's state, score and stunts. Bike, traffic, controllers and stored settings
 * are shared and outlast a single run, so tests that go through several cases start a new run for
 * each. Longer rides are steered by an autopilot that presses keys as a player would.
 */
#include <numeric>
#include <set>

#include "core/racing/MissionsManager.h"
#include "core/racing/RacingController.h"
#include "counting/Allocations.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/Frame.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/drawing/Painter.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Widget.h"
#include "race/camera/CameraController.h"
#include "race/director/ControlState.h"
#include "race/director/GameController.h"
#include "race/director/RaceScreens.h"
#include "race/director/Stunts.h"
#include "race/level/LevelController.h"
#include "race/traffic/Lanes.h"
#include "support/RaceFixture.h"

namespace brakmoor {
namespace {

class RideTest : public RaceFixture {
protected:
    /// Leaves one vehicle of the traffic on the road, at a steady speed, placed from the bike's middle.
    static AIController& onlyVehicle(Vec2 offset, float speed) {
        // The first active vehicle is the one kept, so a caller can read its width or length from
        // the front of the list before calling this.
        AIController& kept = *traffic().activeAI().front();
        for (const Handle<AIController>& other : traffic().activeAI()) {
            // The others stay in the list while it is walked: they are switched off and moved 5 km
            // back, out of reach of the bike.
            other->isActive = other == &kept;
            if (other != &kept) other->object().setLocalPosition(kForward * -5000.f);
        }
        // The offset is across the road in x and along it in y. A place outside the lanes falls
        // back to lane 0, while the vehicle still stands where it was asked to.
        kept.currentLaneIndex = laneAt(bike().getPosition().x + offset.x).value_or(0);
        kept.object().setLocalPosition(bike().getPosition() + Vec3(offset.x, 0.f, offset.y));
        kept.speed = kept.topSpeed = speed;
        kept.trafficMobility = 0.f;
        return kept;
    }
};

TEST_F(RideTest, AContactIsACrashFromTheToleratedClosingSpeedOn) {
    // The bike rides at 150, the car at 137 or 133. The limit between a bump and a crash therefore
    // lies at a difference of 13 to 17.
    for (const auto& [slowerBy, status] :
         {std::pair(13.f, CarStatus::SMALL_HIT), std::pair(17.f, CarStatus::CRASHED)}) {
        startRun(GameType::FreeRide);
        bike().currentSpeed = 150.f;
        AIController& car = onlyVehicle({0.f, 10.f}, 150.f - slowerBy);
        // The 10 m above are just a first place. Once the car is known, its tail is put 0.1 m
        // ahead of the bike's front, whatever its length.
        car.object().setLocalPosition(bike().getPosition() +
                                      kForward * (car.halfLength + bike().halfLength + 0.1f));
        runFrames();
        EXPECT_EQ(bike().carStatus, status);
        EXPECT_LE(bike().currentSpeed, car.speed);
    }
}

TEST_F(RideTest, AVehicleThatDropsOutLetsGoOfTheBikeItTouches) {
    startRun(GameType::FreeRide);
    // The sum of the half widths less 0.1 makes the two overlap by 10 cm at the side.
    const float aside = traffic().activeAI().front()->halfWidth + bike().halfWidth - 0.1f;
    // The same speed as the bike's keeps the neighbour alongside over the frames that follow.
    AIController& neighbour = onlyVehicle({-aside, 0.f}, bike().currentSpeed);
    runFrames(3);
    ASSERT_EQ(bike().currentStrafeSpeed, 0.f);

    // The vehicle goes without moving away first, so the bike has to notice by itself that the
    // contact is over, or it could no longer steer sideways.
    neighbour.isActive = false;
    runFrames();
    EXPECT_EQ(bike().currentStrafeSpeed, bike().cachedCarData.upgradedHandling);
}

class FirstCrashTest : public RideTest {
protected:
    // Graphics are switched on before the common set-up, since these tests count the pixels that
    // are really painted.
    void SetUp() override {
        useGraphics({1280, 720});
        RideTest::SetUp();
    }
};

TEST_F(FirstCrashTest, TheBrokenGlassIsPaintedBeforeTheFirstCrash) {
    DataController::qualityLevel.set(1);
    startRun(GameType::FreeRide);
    ASSERT_TRUE(CameraController::instance()->currentCameraSettings.isOnBike());
    Painter& painter = state<Painter>();
    // Frames are drawn until the painter has nothing left to prepare. Stopping earlier would let
    // leftover preparation count as painting done for the crash.
    while (painter.preparing()) {
        captureScreen();
    }
    bike().currentSpeed = 60.f;
    bike().object().setLocalPosition(kRight * 6.f);
    runFrames(2);
    // Without a crash no glass would be shown, and the small number of pixels below would prove
    // nothing.
    ASSERT_EQ(runState().crashCount, 1);
    captureScreen();
    // The glass is 640 units square; what a frame may still paint is far smaller.
    EXPECT_LT(painter.paintedPixels(), 200 * 200);
}

TEST_F(RideTest, TheRoadSideBumpsBelowFiftyAndCrashesAbove) {
    for (const auto& [speed, crashes] : {std::pair(49.f, 0), std::pair(51.f, 1)}) {
        startRun(GameType::FreeRide);
        bike().currentSpeed = speed;
        // Six metres to the right is beyond the rideable width. At either speed the bike is put
        // back exactly on the edge and loses more than 14 km/h; just the crash depends on the
        // speed.
        bike().object().setLocalPosition(kRight * 6.f);
        runFrames(2);
        EXPECT_EQ(runState().crashCount, crashes);
        EXPECT_LT(bike().currentSpeed, speed - 14.f);
        EXPECT_FLOAT_EQ(bike().getPosition().x, bike().availableRoadWidth());
    }
}

TEST_F(RideTest, OnlyAFastAndClosePassScoresAndOnlyOnce) {
    const struct {
        float speed, gap;
        int passes;
    } cases[] = {{130.f, 0.7f, 1}, {130.f, 0.9f, 0}, {95.f, 0.7f, 0}};
    for (const auto& [speed, gap, passes] : cases) {
        startRun(GameType::FreeRide);
        bike().currentSpeed = speed;
        // The half widths are added so that the gap is the clear space between the two sides, not
        // the distance of their middles.
        onlyVehicle({traffic().activeAI().front()->halfWidth + bike().halfWidth + gap, 12.f}, 40.f);
        // At 130 against 40 km/h the bike gains 25 m/s and covers the 12 m in about half a second.
        // The rest of the second would show a pass that is counted twice.
        runSeconds(1.f);
        EXPECT_EQ(runScore().finalNearPassCount, passes) << speed << " km/h, " << gap << " m";
    }
}

TEST_F(RideTest, TheWrapKeepsDistanceTrafficAndCameraTogether) {
    startRun(GameType::FreeRide);
    DataController::cameraMode.set(CameraMode::BACK);
    Autopilot pilot;
    const float length = LevelController::instance()->levelLength;
    // Stops shortly before the road wraps, so that the distance and the vehicle's lead can be
    // noted on the old side.
    runUntil([&] { return bike().getPosition().z > length + 18.f; }, 60.f, &pilot);
    const float ridden = bike().metresRidden();
    const AIController& vehicle = *traffic().activeAI().back();
    const float lead = vehicle.z() - bike().getPosition().z;
    // The total stays at zero until the first wrap, when the length left behind moves into it from
    // the position. The sum of both must hardly change.
    runUntil([&] { return bike().totalDistance > 0.f; });
    EXPECT_NEAR(bike().metresRidden(), ridden, 4.f);
    EXPECT_NEAR(vehicle.z() - bike().getPosition().z, lead, 4.f);

    // A crash on the frame of the wrap must not fling the camera back along the road.
    GameController::instance()->playerMadeCrash();
    runFrames(2);
    EXPECT_NEAR(CameraController::instance()->object().position().z, bike().getPosition().z, 8.f);
}

TEST_F(RideTest, EveryViewOfTheRideAsksForThePlainerBikeAndRider) {
    startRun(GameType::FreeRide);
    CameraController& camera = *CameraController::instance();
    for (const CameraMode mode : {CameraMode::TOP, CameraMode::BACK, CameraMode::FRONT, CameraMode::HOOD}) {
        DataController::cameraMode.set(mode);
        camera.resetCamera();
        EXPECT_TRUE(camera.camera().plainModels) << static_cast<int>(mode);
    }
}

TEST_F(RideTest, DenseTrafficComingAndGoingAllocatesNothing) {
    DataController::customizableModeTrafficRate.set(0.9f);
    DataController::selectedLaneType.set(LaneType::Twoway);
    startRun(GameType::Customizable);
    Autopilot pilot({.skill = 0.9f});
    const auto ride = [&](float duration) {
        int framesThatAllocate = 0;
        for (int frame = 0; frame < roundToInt(duration / kStep); ++frame) {
            // Given back before each frame, so that a crash cannot use it up and end the ride.
            bike().hasExtraLife = true;
            pilot.pressKeys();
            // Read after the autopilot has pressed its keys, so that what it allocates itself is
            // not counted against the game.
            const std::size_t before = allocationsSoFar();
            runFrames();
            // Adds one for a frame with any allocation, however many it makes.
            framesThatAllocate += allocationsSoFar() > before;
        }
        return framesThatAllocate;
    };
    // A first ride whose result is dropped: what is allocated while the traffic and the displays
    // are first used may happen here.
    ride(40.f);
    const int passes = runScore().finalNearPassCount;
    // Notes the vehicles on the road before the measured ride. Unless new ones turn up and passes
    // are scored during it, a count of zero would say little about dense traffic.
    std::set<const AIController*> seen;
    for (const Handle<AIController>& vehicle : traffic().activeAI())
        seen.insert(vehicle.get());
    EXPECT_EQ(ride(30.f), 0);
    EXPECT_GT(runScore().finalNearPassCount, passes) << "scores floated up";
    const auto isNew = [&](const Handle<AIController>& vehicle) { return !seen.contains(vehicle.get()); };
    EXPECT_TRUE(std::ranges::any_of(traffic().activeAI(), isNew)) << "vehicles came and went";
}

TEST_F(RideTest, AStoppedClockLeavesNoNaNAndAPauseEndsAtFullVolume) {
    DataController::sfxVolume.set(0.f);
    startRun(GameType::Police);
    // Each frame now has a step of zero, and a speed worked out by dividing by it would be
    // infinite or not a number.
    frameTime().scale = 0.f;
    runFrames(5);
    GameController::instance()->playerMadeCrash();
    runFrames(5);
    // One check serves both values, as a sum is finite only if neither part is infinite or NaN.
    EXPECT_TRUE(std::isfinite(CameraController::instance()->object().position().z + bike().acceleration));

    // The clock's scale is put back by hand before the next ride, which could not advance
    // otherwise.
    frameTime().scale = 1.f;
    startRun(GameType::FreeRide);
    runtime->pause();
    runtime->resume(10.f);
    runSeconds(1.f);
    // Coming back from the background does not set the race going: it stays paused and silent
    // until the player resumes, and then a count-down runs first.
    EXPECT_EQ(runState().gameStatus, GameStatus::PAUSED);
    EXPECT_EQ(audio().listenerVolume, 0.f);
    controlEvents().resumePressed.raise();
    runSeconds(2.2f);
    EXPECT_TRUE(runState().isInGame());
    EXPECT_EQ(audio().listenerVolume, 1.f);
}

TEST_F(RideTest, TheBrakeKeyCountsAsBraking) {
    startRun(GameType::FreeRide);
    // Fed as a key and not as a call on the bike, so that the way from the input to the score is
    // covered too.
    input().feedKey(Key::Down, true);
    runFrames();
    EXPECT_TRUE(runScore().isBrakeUsed);
}

TEST_F(RideTest, WhatIsLetGoOfWhileTheRaceStandsStillIsNotHeldWhenItGoesOn) {
    // Each control of nitro and wheelie, pressed while riding, let go of while the race stands still.
    const auto key = [](Key pressed) { return [pressed](bool down) { input().feedKey(pressed, down); }; };
    const auto button = [](const char* name) {
        return [name](bool down) {
            // Looked up at each press, because the table of controls is built before any run has
            // started. The centre is in interface units and is scaled to the pixels that a pointer
            // reports.
            const Object& found = *findObject(name);
            const Vec2 pixel = found.get<Widget>()->rectTransform().worldRect().center() * interfaceScale();
            input().feedPointer({kMousePointer, down ? PointerPhase::Down : PointerPhase::Up, pixel});
        };
    };
    const struct {
        ControlMode mode;
        const char* control;
        std::function<void(bool)> hold;
    } controls[] = {
        {ControlMode::JOYSTICK, "Shift", key(Key::LeftShift)},
        {ControlMode::JOYSTICK, "Space", key(Key::Space)},
        {ControlMode::JOYSTICK, "pad X", key(Key::PadX)},
        {ControlMode::BUTTONS, "nitro button", button("nitroButton")},
        {ControlMode::BUTTONS, "wheelie button", button("frontLiftButton")},
    };
    // Brings the race back from any of the three standstills. In the count-down the status is
    // still paused, so the resume is raised once more. The ten frames at the end give a forgotten
    // press time to show its effect.
    const auto goOn = [this] {
        if (runState().gameStatus == GameStatus::PAUSED) controlEvents().resumePressed.raise();
        runUntil([] { return runState().isInGame(); }, 5.f);
        runFrames(10);
    };
    for (const auto& [mode, control, hold] : controls) {
        DataController::controlMode.set(mode);
        for (const char* standstill : {"pause", "background", "count-down"}) {
            SCOPED_TRACE(std::string(control) + " through the " + standstill);
            startRun(GameType::FreeRide);
            runSeconds(2.f);
            if (standstill == std::string("count-down")) {
                // Pausing and resuming at once starts the count-down, so that the press below
                // falls into it and not into riding.
                controlEvents().pausePressed.raise();
                controlEvents().resumePressed.raise();
                runFrames();
                ASSERT_EQ(runState().gameStatus, GameStatus::PAUSED) << "the count-down runs";
            }
            hold(true);
            runFrames();
            if (standstill == std::string("pause")) controlEvents().pausePressed.raise();
            if (standstill == std::string("background")) runtime->pause();
            runFrames(2);
            // In the background no release is fed at all. Coming back has to drop the press by
            // itself, or nitro or wheelie would stay on.
            if (standstill != std::string("background")) hold(false);
            if (standstill == std::string("background")) runtime->resume(5.f);
            runFrames(2);
            goOn();
            // Both the press and its effect must be gone: a press left behind could start the
            // stunt again later.
            EXPECT_FALSE(stunts().isNitroDown || stunts().isNitroActive) << "nitro";
            EXPECT_FALSE(stunts().isfrontLiftDown || stunts().isfrontLiftActive || bike().frontLifted)
                << "wheelie";
        }
    }

    // What is held when the race goes on counts from then.
    DataController::controlMode.set(ControlMode::JOYSTICK);
    startRun(GameType::FreeRide);
    controlEvents().pausePressed.raise();
    runFrames();
    // Pressed during the pause and still down when the race goes on, so this time nitro must
    // start, and it must end with the release below.
    input().feedKey(Key::LeftShift, true);
    runFrames();
    goOn();
    EXPECT_TRUE(stunts().isNitroActive);
    input().feedKey(Key::LeftShift, false);
    runFrames();
    EXPECT_FALSE(stunts().isNitroActive);
}

TEST_F(RideTest, TrafficRidesWithItsTailLightsOnAfterDarkAndInRainOrSnow) {
    const struct {
        WeatherType light;
        const char* weather;
        bool lit;
    } cases[] = {
        {WeatherType::Day, "open", false},
        {WeatherType::Day, "rain", true},
        {WeatherType::Day, "snow", true},
        {WeatherType::Night, "open", true},
    };
    for (const auto& [light, weather, lit] : cases) {
        // Unlocked before it is chosen, so that the choice falls on a light the level has open.
        DataController::unlockWeatherForLevel(LevelType::Village, light);
        DataController::setSelectedWeatherForLevel(LevelType::Village, light);
        DataController::customizableModeWeatherMode.set(weather);
        startRun(GameType::Customizable);
        // An empty road would pass the loop below without a single check.
        ASSERT_FALSE(traffic().activeAI().empty());
        for (const Handle<AIController>& vehicle : traffic().activeAI()) {
            const Object* tailLights = vehicle->object().find("stopLights");
            ASSERT_TRUE(tailLights);
            EXPECT_EQ(tailLights->activeSelf(), lit) << weather << ' ' << enumName(light);
        }
    }
}

TEST_F(RideTest, TheAutopilotRidesTheFastBikesThroughDenseTrafficWithoutACrash) {
    // Cars change lanes in front of it and oncoming traffic closes at well over 100 m/s, and it only has the
    // keys: the bars take a moment to swing over, and a lane change is foreseen from the signals.
    DataController::customizableModeTrafficRate.set(0.75f);
    for (const char* model :
         {"brawler_1000", "kawasaki_ninja_zx10r", "tempest_1400", "longhorn_1800", "regent_1600"}) {
        for (const float skill : {0.7f, 1.f}) {
            startRun(GameType::Customizable, model);
            Autopilot pilot({.skill = skill});
            // Ends at the first crash or after 30 seconds of the race's own time, with a second to
            // spare in the limit.
            runUntil([] { return runState().crashCount > 0 || runState().gameTime() > 30.f; }, 31.f, &pilot);
            EXPECT_EQ(runState().crashCount, 0)
                << model << " at skill " << skill << ", " << runState().gameTime() << " s in";
            // 1500 m in 30 seconds are 50 m/s, or 180 km/h on average, so creeping along behind
            // the traffic does not pass.
            EXPECT_GT(bike().metresRidden(), 1500.f) << model;
        }
    }
}

TEST_F(RideTest, TheHighestCustomTrafficRateIsTheDensestRoad) {
    std::size_t sparser = 0;
    for (const float rate : {0.f, 0.5f, 1.f}) {
        DataController::customizableModeTrafficRate.set(rate);
        startRun(GameType::Customizable);
        // Each rate must bring strictly more vehicles than the one before. As the count starts
        // from zero, even the lowest rate has to put some on the road.
        EXPECT_GT(traffic().activeAI().size(), sparser) << rate;
        sparser = traffic().activeAI().size();
    }
}

TEST_F(RideTest, PoliceThatAreLeftBehindCountButThoseClearedByARespawnDoNot) {
    startRun(GameType::Police);
    const auto police = [] { return traffic().getPoliceDistance().counts[0]; };
    runUntil([&] { return police() == 1; });
    // The respawn clears the police from around the bike. That must not count as getting rid of
    // them, or a crash would earn points.
    bike().realignCar();
    EXPECT_EQ(police(), 0);
    EXPECT_EQ(runScore().eliminatedPolice, 0);

    Autopilot pilot({.skill = 1.f});
    // Now the bike has to leave them behind by riding, for which the autopilot gets up to two
    // minutes.
    runUntil([] { return runScore().eliminatedPolice > 0; }, 120.f, &pilot);
}

TEST_F(RideTest, ThePoliceOfAMissionJoinOnlyTheMissionsOwnRun) {
    // This mission is the current one in all three runs, and yet its police must stay away from a
    // free ride and from an ordinary race.
    MissionsManager::instance()->GetCurrentMission()->type = MissionType::Mission7;
    RacingController::instance()->setCurrentMap(0);
    RacingController::instance()->currentRacingType = RacingType::NormalRacing;
    for (const auto& [type, chased] :
         {std::pair(GameType::FreeRide, false), std::pair(GameType::Racing, false),
          std::pair(GameType::Missions, true)}) {
        startRun(type);
        bool seen = false;
        // Looks once a second and stops at the first police seen. The runs that should have none
        // go through the full 40 seconds.
        for (int second = 0; second < 40 && !seen; ++second) {
            runSeconds(1.f);
            const PolicePresence police = traffic().getPoliceDistance();
            seen = std::accumulate(police.counts.begin(), police.counts.end(), 0) > 0;
        }
        EXPECT_EQ(seen, chased) << enumName(type);
    }
}

TEST_F(RideTest, TheDistanceShowsTheRacesLengthOnlyWhereItHasAFinish) {
    RacingController& races = *RacingController::instance();
    races.setCurrentMap(0);
    races.currentRacingType = RacingType::NormalRacing;
    // An elimination race, and one that allows no crash.
    for (const int race : {7, 8}) {
        const bool finishes = race != 7;
        // Makes sure that the race data still fits the test: race 7 has no finish and race 8 has
        // one.
        ASSERT_EQ(races.maps[0].races[race].hasFinish(), finishes);
        races.currentMap().currentRaceId = race;
        startRun(GameType::Racing);
        // One frame lets the display fill in its text before it is read.
        runFrames();
        const std::string label = findObject("distance/value")->get<Text>()->shownText();
        EXPECT_EQ(label.find('/') != std::string::npos, finishes) << label;
    }
}

TEST_F(RideTest, RivalsLineUpAroundTheBikeAndACrashRespawnsItVisibly) {
    RacingController& races = *RacingController::instance();
    races.setCurrentMap(0);
    races.maps[0].races[0].racers = {RacerLabels::Racer1, RacerLabels::Racer2, RacerLabels::Racer3,
                                     RacerLabels::Racer4};
    startRun(GameType::Racing);
    std::vector<std::pair<int, int>> grid;
    for (const Handle<AIController>& rival : traffic().activeAI()) {
        if (rival->type == AIType::RACER)
            grid.emplace_back(rival->currentLaneIndex,
                              roundToInt((rival->z() - traffic().activeAI().back()->z()) / 10.f));
    }
    EXPECT_THAT(grid,
                testing::ElementsAre(std::pair(0, 1), std::pair(1, 1), std::pair(3, 1), std::pair(0, 0)));

    const auto shownParts = [] {
        int count = 0;
        bike().bodyTransform->forEach([&](const Object& part) {
            // The brake light and its parts are left out, as they go on and off with braking and
            // would upset the comparison.
            count += part.isActive() && &part != bike().stoplight.get() && !part.isWithin(*bike().stoplight);
        });
        return count;
    };
    const int whole = shownParts();
    GameController::instance()->playerMadeCrash();
    // Waits for the blinking and then for its end, so that a part left hidden by the last blink
    // lowers the count.
    runUntil([] { return bike().carStatus == CarStatus::BLINKING; }, 1.6f);
    runUntil([] { return bike().carStatus == CarStatus::NORMAL; }, 1.1f);
    EXPECT_EQ(shownParts(), whole);
}

TEST_F(RideTest, ACrashJustAfterAMissionIsCompletedPaysOnce) {
    MissionsManager::instance()->GetCurrentMission()->rules.rules = {{RuleType::Score, 500}};
    startRun(GameType::Missions);
    // With the continues used up, the crash below leads to the end of the run and not to an offer
    // to ride on.
    runState().ticketContinueCount = kTicketContinueLimit;
    runScore().selfScore = 600.f;
    // Gives the game time to see that 600 points meet the rule of 500, so that the mission is
    // already completed when the crash comes.
    runSeconds(0.5f);
    GameController::instance()->playerMadeCrash();
    runSeconds(0.7f);
    EXPECT_EQ(DataController::currentMissionId(), 2);
    // The record of payments is kept after the mission has moved on to the next. A second payment
    // at the end of the run would change it within the 5 seconds that follow.
    const std::string paid = DataController::latestCointransactions();
    runSeconds(5.f);
    EXPECT_EQ(DataController::latestCointransactions(), paid);
}

}  // namespace
}  // namespace brakmoor
