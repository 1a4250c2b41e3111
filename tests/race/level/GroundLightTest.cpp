/*
 * A small scene with one flat quad is loaded, and the ground map painted from it is read back
 * through the shader globals. Comparing maps from successive scenes shows whether anything of an
 * earlier one remains, and switching the scenery off and on shows how the map is withdrawn and
 * restored.
 */
#include <fmt/core.h>

#include "platform/graphics/Properties.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Scene.h"
#include "support/GameTest.h"

namespace brakmoor {
namespace {

class GroundLightTest : public GameTest {
protected:
    void SetUp() override { useGraphics({64, 64}); }

    /// The ground map of a scene with one flat thing at `z`, that covers the ground beneath it.
    Bitmap mapWithCoverAt(float z) {
        loadGameScene(fmt::format(R"(<Object name="scenery" with="GroundLight" length="50">
            <Quad material="scenery" position="0 0 {}" rotation="90 0 0" scale="8 8 1"/></Object>)",
                                  z));
        // The map is painted while frames run, so it cannot be read straight after loading.
        runFrames();
        return readTexture(*shaderGlobals().texture("_GroundMap"));
    }
};

TEST_F(GroundLightTest, TheNextSceneOfTheSameLengthPaintsTheSameMapWhollyAnew) {
    const Bitmap near = mapWithCoverAt(10.f);
    const Bitmap far = mapWithCoverAt(30.f);
    EXPECT_NE(far.pixels, near.pixels);
    // Any trace of the cover at 30 would make this map differ from the first one.
    EXPECT_EQ(mapWithCoverAt(10.f).pixels, near.pixels);
}

TEST_F(GroundLightTest, TheMapLightsTheGroundOnlyWhileItsSceneryIsSwitchedOn) {
    mapWithCoverAt(10.f);
    Properties& globals = shaderGlobals();
    const TexturePtr map = globals.texture("_GroundMap");
    const Vec4 scale = globals.vector("_GroundMapScale");
    ASSERT_GT(scale.x, 0.f);
    Object& scenery = *findObject("scenery");
    scenery.setActive(false);
    // A scale of zero turns the map off while its texture stays bound.
    EXPECT_EQ(globals.vector("_GroundMapScale"), Vec4(0.f));
    EXPECT_EQ(globals.texture("_GroundMap"), map) << "what samples it keeps its programs";
    scenery.setActive(true);
    EXPECT_EQ(globals.vector("_GroundMapScale"), scale);
}

}  // namespace
}  // namespace brakmoor
