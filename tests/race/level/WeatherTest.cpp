/*
 * A custom ride is started in rain or snow, and the particles are compared with the bike's
 * position and speed and with the quality setting. The lightning test runs the same ride frame by
 * frame, noting when each flash begins, and checks the gaps between them. The settings are read
 * from the DataController, so rideThrough() makes them before it loads the scene.
 */
#include "core/AppState.h"
#include "core/player/DataController.h"
#include "platform/render/ParticleSystem.h"
#include "race/bike/CarController.h"
#include "race/director/RunState.h"
#include "race/level/LightningController.h"
#include "support/GameTest.h"

namespace brakmoor {
namespace {

class WeatherTest : public GameTest {
protected:
    /// A custom ride in "rain" or "snow"; returns the effect's particles.
    ParticleSystem& rideThrough(const std::string& weather) {
        DataController::lastSelectedCarModel.set("hopper_250");
        DataController::shouldDisplayTutorialForControls.set(false);
        DataController::selectedGameType.set(GameType::Customizable);
        // Without traffic, nothing gets in the bike's way during the ride.
        DataController::customizableModeTrafficRate.set(0.f);
        DataController::customizableModeWeatherMode.set(weather);
        loadScene("village_day");
        runSeconds(1.f);
        return *findObject(weather == "rain" ? "Rain" : "Snow")->get<ParticleSystem>();
    }
};

TEST_F(WeatherTest, ItKeepsAheadOfTheBikeAndFollowsTheQualityAtOnce) {
    struct Kind {
        const char* weather;
        const char* lens;
        float headwind;
        // Indexed by the quality level from 0 to 3. The snow's rate does not rise steadily: it
        // drops from 1500 to 1000 at level 2.
        std::array<float, 4> rates;
    };
    for (const Kind& kind : {Kind{"rain", "waterDrops", 0.5f, {500, 1500, 2000, 3000}},
                             Kind{"snow", "snowDrops", 0.4f, {500, 1500, 1000, 3000}}}) {
        const ParticleSystem& particles = rideThrough(kind.weather);
        const CarController& bike = *runState().carController;
        // The lead grows with speed: at 100 the particles are 10 + 12 = 22 ahead of the bike.
        EXPECT_NEAR(particles.object().position().z - bike.object().position().z,
                    10.f + bike.currentSpeed * 0.12f, 1.f);
        EXPECT_NEAR(particles.startSpeed, -kind.headwind * bike.currentSpeed, 1.f);
        for (int level = 0; level < 4; ++level) {
            // No frame runs between the setting and the checks, so the change has to take effect
            // at once.
            DataController::qualityLevel.set(level);
            EXPECT_EQ(particles.rate, kind.rates[level]);
            EXPECT_EQ(findObject(kind.lens)->isActive(), level > 0);
        }
    }
}

TEST_F(WeatherTest, LightningFlashesTwiceEachTimeAlsoWithTheSoundOff) {
    DataController::sfxVolume.set(0.f);
    rideThrough("rain");
    const LightningController& storm = *findComponent<LightningController>();
    std::vector<float> flashes;
    bool wasLit = false;
    while (frameTime().sinceSceneLoad < 25.f) {
        runFrames();
        const bool lit = findObject("Main Camera/lightning")->isActive();
        // Exactly one bolt is shown during a flash and none between flashes.
        ASSERT_EQ(std::ranges::count_if(storm.lightnings, [](const auto& bolt) { return bolt->isActive(); }),
                  lit);
        // Notes just the first frame of a flash, however many frames it lasts.
        if (lit && !wasLit) flashes.push_back(frameTime().sinceSceneLoad);
        wasLit = lit;
    }
    ASSERT_GE(flashes.size(), 4);
    // The first flash comes after about 5 to 10 s, its twin 0.2 s later, and the next pair after
    // another such wait. Even the longest waits bring four flashes by about 21 s, within the 25 s
    // watched.
    EXPECT_NEAR(flashes[0], 7.5f, 2.6f);
    EXPECT_NEAR(flashes[1] - flashes[0], 0.2f, 0.05f);
    EXPECT_NEAR(flashes[2] - flashes[1], 7.5f, 2.6f);
}

}  // namespace
}  // namespace brakmoor
