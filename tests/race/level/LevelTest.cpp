/*
 * Levels are assembled from small tile templates written as assets, then checked for the order and
 * positions of their tiles, the length of one cycle and how they answer light, quality and
 * weather. The fixture's tile() writes a template, layOut() loads a scene with it, and
 * tilePositions() reads the LevelController of the scene loaded last. A train placed in such a
 * level is followed along its loop.
 */
#include <fmt/core.h>

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "platform/render/MeshRenderer.h"
#include "race/level/LevelController.h"
#include "race/level/LevelTile.h"
#include "race/level/LocomotiveController.h"
#include "support/GameTest.h"

namespace brakmoor {
namespace {

using testing::ElementsAreArray;

class LevelTest : public GameTest {
protected:
    /// A template called after its length.
    std::string tile(int length, int repeat, const std::string& next, const std::string& children = "") {
        // The length serves as the name and also as the depth of the slab, so the ground model is
        // what gives a tile its length.
        const std::string name = std::to_string(length);
        writeAsset("models/slab" + name + ".xml", R"(<Model><Box size="1 1 )" + name + R"("/></Model>)");
        return fmt::format(R"(<LevelTile name="{0}" repeat="{1}" nextTileTypes="{2}">
                                <Model name="tileGround" src="slab{0}"/>{3}</LevelTile>)",
                           length, repeat, next, children);
    }
    LevelController& layOut(const std::string& contents) {
        loadGameScene(R"(<Lighting/><LevelController roadMaterial="road" fogDensity="0.01">)" + contents +
                      "</LevelController>");
        return *LevelController::instance();
    }
    static std::vector<float> tilePositions() {
        std::vector<float> positions;
        for (const LevelTile* laid : LevelController::instance()->getTiles()) {
            positions.push_back(laid->object().position().z);
        }
        // Sorted so that the checks do not depend on the order in which the controller keeps its
        // tiles.
        std::ranges::sort(positions);
        return positions;
    }
};

TEST_F(LevelTest, TilesAreLaidForOneCycleAndBeyond) {
    // A repeat of 3 means four tiles in a row, 4 * 50 = 200. One more lies before the origin, and
    // others follow from 200 on.
    EXPECT_EQ(layOut(tile(50, 3, "0")).levelLength, 200.f);
    EXPECT_THAT(tilePositions(), ElementsAreArray({-50, 0, 50, 100, 150, 200, 250, 300}));

    EXPECT_EQ(layOut(tile(50, 0, "0")).levelLength, 50.f);
    EXPECT_THAT(tilePositions(), ElementsAreArray({-50, 0, 50}));

    EXPECT_EQ(layOut(tile(40, 20, "1") + tile(60, 0, "0")).levelLength, 900.f);
    // One tile before the origin, 21 + 1 in the cycle of 21 * 40 + 60 = 900, and ten beyond it.
    // The last of those starts at 900 + 9 * 40 = 1260.
    EXPECT_EQ(tilePositions().size(), 1 + 22 + 10);
    EXPECT_EQ(tilePositions().back(), 1260.f);

    // The second template is left by each of its ways in turn, and starts over in the second pass.
    EXPECT_EQ(layOut(tile(10, 0, "1 1") + tile(20, 0, "2 0") + tile(30, 1, "1")).levelLength, 110.f);
    // The walk goes 10, 20, 30, 30, 20 and then back to the first template, which closes the cycle
    // at 110. In the second pass the 20 at 120 leads to the 30s again, as it did the first time.
    EXPECT_THAT(tilePositions(), ElementsAreArray({-10, 0, 10, 30, 60, 90, 110, 120, 140, 170}));
}

TEST_F(LevelTest, AWalkThatNeverEndsIsAnErrorAndNoHang) {
    // The second template leads only to itself, so the walk never comes back to the first one and
    // no cycle can close.
    layOut(tile(10, 0, "1") + tile(20, 0, "1"));
    EXPECT_EQ(takeErrors(), 1);
}

TEST_F(LevelTest, GlowsFollowTheLightAndDetailsTheQualityOnEveryCopy) {
    // One flag drives both settings: night goes with quality 2, day with quality 1.
    for (const bool night : {false, true}) {
        appState().currentWeatherType = night ? WeatherType::Night : WeatherType::Day;
        DataController::qualityLevel.set(night ? 2 : 1);
        // The halo starts switched on and the glow switched off, so each has to be changed in one
        // of the two passes.
        layOut(tile(50, 1, "0", R"(<Object name="lamp_halo"/><Object name="glow" active="false"/>
                                   <Object name="forHighQuality"/>)"));
        runFrames();
        EXPECT_EQ(shaderGlobals().number("_Lights"), night);
        for (const LevelTile* laid : LevelController::instance()->getTiles()) {
            EXPECT_EQ(laid->object().find("lamp_halo")->isActive(), night);
            EXPECT_EQ(laid->object().find("glow")->isActive(), night);
            // Details for high quality are removed from the tile, not just hidden, so the lookup
            // itself must find nothing.
            EXPECT_EQ(laid->object().find("forHighQuality") != nullptr, night);
        }
    }
}

TEST_F(LevelTest, FogDriftsOnlyInWinterByDay) {
    for (const LevelType level : {LevelType::Desert, LevelType::Winter}) {
        appState().setCurrentLevelType(level);
        layOut(tile(50, 0, "0"));
        runSeconds(30.f);
        // Takes off the 0.01 that layOut sets as the level's own fog density.
        const float added = sceneLighting().fog.density - 0.01f;
        EXPECT_EQ(added > 0.f, level == LevelType::Winter);
        EXPECT_LE(added, 0.05f);
    }
}

TEST_F(LevelTest, TheTrainLeavesTheLevelWaitsAndThenLoops) {
    layOut(tile(50, 0, "0") + R"(<Object name="a" position="-10 0 0"/><Object name="b" position="10 0 0"/>
        <LocomotiveController name="train" startPos="../a" endPos="../b" speed="10" startDelay="1"/>)");
    const Object& train = *findObject("train");
    EXPECT_EQ(train.parent(), nullptr);
    // The waits add up. At 0.9 s the delay of 1 s still holds the train at -10. At 2.5 s it has
    // run 15 and is at 5. At 3.5 s it has run 25, which is 5 into its second lap of 20, so it is
    // at -5.
    for (const auto& [wait, x] : {std::pair(0.9f, -10.f), std::pair(1.6f, 5.f), std::pair(1.f, -5.f)}) {
        runSeconds(wait);
        EXPECT_NEAR(train.position().x, x, 0.5f);
    }
}

}  // namespace
}  // namespace brakmoor
