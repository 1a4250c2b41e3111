// The home screen has the first race's and the garage's states compiled ahead from records, which must match
// what they draw.
#include <filesystem>
#include <fstream>

#include "platform/base/Assets.h"
#include "platform/base/Strings.h"
#include "platform/render/DrawRecord.h"
#include "platform/render/Frame.h"
#include "platform/window/ShaderWarmer.h"
#include "race/director/RunSetup.h"
#include "support/MenuTest.h"
#include "support/RaceFixture.h"
#include "widgets/navigation/MenuNavigation.h"
#include "widgets/settings/Quality.h"

namespace brakmoor {
namespace {

constexpr std::string_view kRecord = "shaders/first_race.states";
constexpr std::string_view kGarageRecord = "shaders/garage.states";
constexpr int kFramesToStart = 30;
constexpr int kHighestQuality = 3;

/// Adds the lines of the states noted since the `first`, each once.
void addStatesSince(int first, std::string& record) {
    const std::vector<DrawState>& seen = shaderWarmer().seen();
    for (std::size_t index = static_cast<std::size_t>(first); index < seen.size(); ++index) {
        if (const std::optional<std::string> line = describeDrawState(seen[index]);
            line && !contains(record, *line + '\n')) {
            record += *line + '\n';
        }
    }
}

/// Or, with BRAKMOOR_RECORD set, writes it anew.
void expectRecord(std::string_view name, const std::string& record) {
    if (getenv("BRAKMOOR_RECORD")) {
        std::ofstream(std::filesystem::path(Assets::installedFolders().front()) / name) << record;
    }
    ASSERT_TRUE(assets().find(name));
    EXPECT_EQ(assets().read(name), record) << "tools/record-states writes the record anew";
}

class DrawRecordTest : public RaceFixture {};
class GarageRecordTest : public MenuTest {};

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
        addStatesSince(0, race);
    }
    expectRecord(kRecord, race);
}

TEST_F(GarageRecordTest, TheRecordHoldsWhatTheGarageDrawsAtEachQuality) {
    // As a player who opens the garage for the first time sees it, in the benchmark's time of day.
    DataController::lastSelectedCarModel.set("brawler_1000");
    std::string garage;
    for (int quality = 0; quality <= kHighestQuality; ++quality) {
        DataController::qualityLevel.set(quality);
        useGraphics({1280, 720});
        applyQualityLevel(DataController::qualityLevel());
        loadScene("mainmenu");
        runFrames();
        // What the home screen compiles ahead is not the garage's.
        findObject("compileAhead")->setActive(false);
        runFrames(kFramesToStart);
        captureScreen();
        const int atHome = shaderWarmer().noted();
        menuNavigation()->switchTo(MenuState::CARSELECT);
        runFrames(kFramesToStart);
        captureScreen();
        captureScreen();
        addStatesSince(atHome, garage);
    }
    expectRecord(kGarageRecord, garage);
}

TEST_F(DrawRecordTest, ALineSetsTheStateThatItDescribes) {
    useGraphics({64, 64});
    // The second samples a picture laid out as the window is.
    const std::string lines[] = {
        "Unlit 2 false 2305 515 1029 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 011111110 0flat:w-rm--1",
        "Unlit 2 false 2305 515 1029 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 011111110 0flat:wh---x1"};
    for (const std::string& line : lines) {
        ASSERT_TRUE(noteDescribedState(line));
        EXPECT_EQ(describeDrawState(shaderWarmer().seen().back()), line);
    }
    ASSERT_EQ(shaderWarmer().noted(), 2);
    // At another quality it waits for its turn.
    EXPECT_TRUE(noteDescribedState("Unlit 3 false 2305 515 1029 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 011111110"));
    EXPECT_EQ(shaderWarmer().noted(), 2);
    for (const std::string_view wrong :
         {"Nowhere 2 false 2305 515 1029 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 011111110", "Unlit 2 false 2305 515",
          "Unlit two", "Unlit 2 false 2305 515 1029 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 011111110 9flat:w-rm--1",
          "Unlit 2 false 2305 515 1029 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 011111110 0flat:xhrm--1"}) {
        EXPECT_FALSE(noteDescribedState(wrong)) << wrong;
    }
}

}  // namespace
}  // namespace brakmoor
