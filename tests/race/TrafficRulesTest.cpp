/*
 * The traffic rules are tested here as plain values, with no scene to load. A Road is built from a
 * list of vehicles and the bike, and is then asked about lanes and neighbours from the viewpoint
 * of one RoadUser. LaneChange is sampled at chosen times, and relievedRace is compared for
 * different numbers of losses.
 */
#include <gtest/gtest.h>

#include "race/traffic/Road.h"
#include "race/traffic/TrafficPlan.h"
#include "race/traffic/VehicleMotion.h"

namespace brakmoor {
namespace {

RoadUser car(int lane, float z, float speed = 100.f) {
    return {lane, z, 2.f, speed};
}

// Puts the bike 1000 behind, so that the listed vehicles alone decide the lane.
const RoadUser kFarBehind = car(0, -1000.f);

TEST(RoadTest, TheBestLaneIsTheFreestThatCanBeReached) {
    const struct {
        const char* what;
        std::vector<RoadUser> others;
        int lane;
    } cases[] = {
        {"its own lane is free for long enough", {car(0, 110)}, 0},
        {"the next is freer", {car(0, 30), car(2, 40), car(3, 50)}, 1},
        {"a far lane with a way across", {car(0, 30), car(1, 80), car(2, 90)}, 3},
        {"the way across is blocked at once", {car(0, 30), car(1, 10), car(2, 90)}, 0},
    };
    for (const auto& [what, others, lane] : cases) {
        EXPECT_EQ((Road{others, kFarBehind}.findBestLaneForSpeed(car(0, 0))), lane) << what;
    }
}

TEST(RoadTest, TheBikeCountsAsTrafficExceptForOncomingVehiclesAndThePolice) {
    const Road road{{car(1, 50), car(1, -40)}, car(1, 20, 77.f)};
    EXPECT_EQ(road.getNextCar(car(1, 0))->speed, 77.f);
    RoadUser oncoming = car(1, 30);
    oncoming.isSameDirection = false;
    // Seen from 30, the bike at 20 would come before the car at -40, so getting -40 shows that the
    // bike was passed over.
    EXPECT_EQ(road.getNextCar(oncoming)->z, -40.f);

    RoadUser beside = car(2, 20);
    EXPECT_FALSE(road.checkLaneAvailable(1, beside));
    EXPECT_FALSE(road.getAICarInArea(1, beside));
    beside.isPolice = true;
    EXPECT_TRUE(road.getAICarInArea(1, beside));
}

TEST(LaneChangeTest, EndsOnItsTargetHoweverLongTheFrameAndWithoutADuration) {
    const LaneChange change{1.45f, 4.5f, 10.f, 2.f};
    // One second into a change of two, halfway between the lanes: (1.45 + 4.5) / 2 = 2.975.
    EXPECT_NEAR(change.positionAt(11.f), 2.975f, 1e-4f);
    EXPECT_FALSE(change.isOverAt(11.f));
    EXPECT_FLOAT_EQ(change.positionAt(15.f), 4.5f);
    const LaneChange instant{1.45f, 4.5f, 10.f, 0.f};
    EXPECT_TRUE(instant.isOverAt(10.f));
    EXPECT_EQ(instant.leanAt(10.f), 0.f);
}

TEST(TrafficPlanTest, LossesEaseOnlyRacesOnAMapAndOnlyByHalf) {
    RaceData race{.difficulty = 1.f, .trafficRate = 1.f, .policeRate = 1.f};
    EXPECT_EQ(relievedRace(race, 1).difficulty, 1.f);
    EXPECT_FLOAT_EQ(relievedRace(race, 2).difficulty, 0.88f);
    EXPECT_FLOAT_EQ(relievedRace(race, 2).trafficRate, 0.92f);
    // The easing stops at half the rate, however many losses there are.
    EXPECT_FLOAT_EQ(relievedRace(race, 30).policeRate, 0.5f);
    race.racingType = RacingType::DailyRacing;
    EXPECT_EQ(relievedRace(race, 5).difficulty, 1.f);
}

}  // namespace
}  // namespace brakmoor
