// The home screen has the first race's states compiled ahead from a record, which must match that race.
#include <filesystem>
#include <fstream>

#include "platform/base/Assets.h"
#include "platform/base/Strings.h"
#include "platform/render/DrawRecord.h"
#include "platform/render/Frame.h"
#include "platform/window/ShaderWarmer.h"
#include "race/director/RunSetup.h"
#include "support/RaceFixture.h"
#include "widgets/settings/Quality.h"

namespace brakmoor {
namespace {

constexpr std::string_view kRecord = "shaders/first_race.states";
constexpr int kFramesToStart = 30;
constexpr int kHighestQuality = 3;

class DrawRecordTest : public RaceFixture {};

TEST_F(DrawRecordTest, TheRecordHoldsWhatTheFirstRaceDrawsAtEachQuality) {
    // As the benchmark of the first race has it.
    DataController::lastSelectedCarModel.set("brawler_1000");
    learnLessons();
    std::string race;
    for (int quality = 0; quality <= kHighestQuality; ++quality) {
        // Set as the loader sets it.
        DataController::qualityLevel.set(quality);
        useGraphics({1280, 720});
        applyQualityLevel(DataController::qualityLevel());
        selectCurrentRace();
        loadScene(appState().raceSceneName());
        // Until everything in it has started.
        runFrames(kFramesToStart);
        captureScreen();
        captureScreen();
        for (const DrawState& state : shaderWarmer().seen()) {
            if (const std::optional<std::string> line = describeDrawState(state);
                line && !contains(race, *line + '\n')) {
                race += *line + '\n';
            }
        }
    }
    if (getenv("BRAKMOOR_RECORD")) {
        std::ofstream(std::filesystem::path(Assets::installedFolders().front()) / kRecord) << race;
    }
    ASSERT_TRUE(assets().find(kRecord));
    EXPECT_EQ(assets().read(kRecord), race) << "tools/record-states writes the record anew";
}

TEST_F(DrawRecordTest, ALineSetsTheStateThatItDescribes) {
    useGraphics({64, 64});
    const std::string line =
        "Unlit 2 false 2305 515 1029 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 011111110 0flat:w-rm-1";
    ASSERT_TRUE(noteDescribedState(line));
    ASSERT_EQ(shaderWarmer().noted(), 1);
    EXPECT_EQ(describeDrawState(shaderWarmer().seen().back()), line);
    // At another quality it waits for its turn.
    EXPECT_TRUE(noteDescribedState("Unlit 3 false 2305 515 1029 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 011111110"));
    EXPECT_EQ(shaderWarmer().noted(), 1);
    for (const std::string_view wrong :
         {"Nowhere 2 false 2305 515 1029 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 011111110", "Unlit 2 false 2305 515",
          "Unlit two", "Unlit 2 false 2305 515 1029 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 011111110 9flat:w-rm-1",
          "Unlit 2 false 2305 515 1029 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 011111110 0flat:xhrm-1"}) {
        EXPECT_FALSE(noteDescribedState(wrong)) << wrong;
    }
}

}  // namespace
}  // namespace brakmoor
