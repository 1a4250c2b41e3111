/*
 * Whole race places are loaded and judged by captured pictures. The bike is set back by the
 * level's length during a ride, so the view just past the start must match the view one length
 * further on, both ahead and behind. A separate test checks that the warning lamps' flares are
 * enabled at night and not by day.
 */
#include <fmt/core.h>

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "platform/render/Camera.h"
#include "platform/render/Frame.h"
#include "platform/render/Renderer.h"
#include "race/level/GameFlareController.h"
#include "race/level/LevelController.h"
#include "support/GameTest.h"

namespace brakmoor {
namespace {

/// The bike is moved back when it is this far past the level's length.
constexpr float kWrapPoint = 20.f;

class PlacesTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { useGraphics(); }

    static Bitmap viewFrom(float z, float heading) {
        Camera::main()->object().setPosition({1.45f, 2.f, z});
        Camera::main()->object().setEuler({5.f, heading, 0.f});
        // Looking back, less distance is drawn than looking ahead.
        Camera::main()->farClip = heading == 0.f ? 400.f : 120.f;
        return captureScreen();
    }
    static int differingPixels(const Bitmap& one, const Bitmap& other) {
        int count = 0;
        for (std::size_t index = 0; index < one.pixels.size(); ++index) {
            // Counts a pixel only if its colour differs clearly, so slight differences in shading
            // do not add up.
            count += glm::distance(one.pixels[index].color().rgb(), other.pixels[index].color().rgb()) > 0.1f;
        }
        return count;
    }
};

TEST_P(PlacesTest, TheWrapCannotBeSeenAheadOrInTheMirrors) {
    appState().currentWeatherType = WeatherType::Evening;
    DataController::qualityLevel.set(2);
    loadGameScene(fmt::format(R"(<Use src="scenes/race/evening"/><Include src="scenes/race/{}"/><Camera/>)",
                              GetParam()));
    runSeconds(15.f);
    // Each place has its own length, so it is read from the loaded level.
    const float length = LevelController::instance()->levelLength;
    for (const float heading : {0.f, 180.f}) {
        const Bitmap after = viewFrom(kWrapPoint, heading);
        EXPECT_LT(differingPixels(after, viewFrom(kWrapPoint + length, heading)), 60);
        // Half a level further the view must differ widely. Without this check, two blank pictures
        // would pass the comparison above.
        EXPECT_GT(differingPixels(after, viewFrom(kWrapPoint + length / 2.f, heading)), 3000);
    }
}

// Runs once and has no parameter, so GetParam() must not be called here.
TEST_F(PlacesTest, WarningLampsFlareOnlyAfterDark) {
    for (const WeatherType light : {WeatherType::Day, WeatherType::Night}) {
        appState().currentWeatherType = light;
        loadGameScene(R"(<Use src="scenes/race/night"/><Include src="scenes/race/desert"/><Camera/>)");
        const GameStopFlare& lamp = findComponent<GameFlareController>()->flares.at(0);
        ASSERT_TRUE(lamp.renderer);
        EXPECT_EQ(lamp.renderer->enabled(), light == WeatherType::Night);
    }
}

// The values are names of scenes as well as the endings of the test names, so they must be
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(All, PlacesTest, testing::Values("village", "desert", "winter", "city"),
                         [](const auto& place) { return std::string(place.param); });

}  // namespace
}  // namespace brakmoor
