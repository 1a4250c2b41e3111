/*
 * Simple coloured quads are drawn on a 64 by 64 screen, and single pixels tell what a reflection,
 * a mirror or a flare shows. The scene's camera stands at height 1 and looks along z over a blue
 * background, so blue means that nothing was drawn there. Reflections are read from their own
 * picture, while mirrors are mostly judged by the captured screen.
 */
#include "platform/render/Frame.h"
#include "platform/render/MeshRenderer.h"
#include "race/level/GameFlareController.h"
#include "race/level/MirrorReflection.h"
#include "race/level/MirrorView.h"
#include "support/GameTest.h"

namespace brakmoor {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class MirrorTest : public GameTest {
protected:
    void SetUp() override { useGraphics({64, 64}); }

    void show(const std::string& elements) {
        loadGameScene(R"(<Camera position="0 1 0" fieldOfView="90" background="#0000ff"/>)" + elements);
        runFrames();
    }
};

TEST_F(MirrorTest, ThePlaneIsMovedByItsOffset) {
    // A plane facing up with offset d sends y to -y - 2d, here -2 + 0.14 = -1.86.
    const Mat4 reflection = MirrorReflection::CalculateReflectionMatrix({0.f, 1.f, 0.f, -0.07f});
    EXPECT_LT(glm::distance(transformPoint(reflection, {1.f, 2.f, 3.f}), Vec3(1.f, -1.86f, 3.f)), 1e-5f);
}

TEST_F(MirrorTest, AReflectionShowsWhatIsAboveThePlaneButNotLayerFour) {
    // The floor is tiny so that it covers nothing, and neverCulled keeps it drawn all the same.
    // Either green quad would spoil a pixel read below: one is on layer 4 in front of the red, the
    // other beneath the plane.
    show(
        R"(<Quad name="floor" with="MirrorReflection" material="roadWet" textureSize="32" neverCulled="true" scale="0.001"/>
            <Quad material="unlit" color="#ff0000" position="0 1 4" scale="2"/>
            <Quad material="unlit" color="#00ff00" position="0 1 3" layer="4"/>
            <Quad material="unlit" color="#00ff00" position="0 -1 4"/>)");
    MirrorReflection& mirror = *findObject("floor")->get<MirrorReflection>();
    captureScreen();
    const Bitmap picture = mirror.picture()->read();
    // The red quad is mirrored to height -1, which is 2 below the camera and 4 ahead. With 16
    // pixels per unit of slope that is 8 from the middle, row 24. The green quad beneath the plane
    // would be mirrored to height 1, onto the middle row.
    EXPECT_EQ(picture.at(16, 24), kRed);
    EXPECT_EQ(picture.at(16, 16), kBlue);
    EXPECT_EQ(graphicsSettings().pixelLightCount, 1);

    mirror.m_TextureSize = 64;
    captureScreen();
    EXPECT_EQ(loadMaterial("roadWet")->texture("_MirrorReflection")->size(), Size2(64));

    mirror.setEnabled(false);
    runFrames();
    // Disabling the mirror must also remove the camera it draws with, leaving just the scene's
    // own.
    EXPECT_EQ(sceneRoot().getAllInChildren<Camera>().size(), 1);
}

TEST_F(MirrorTest, AMirrorViewWorksAgainAfterItWasHidden) {
    // The red quad stands behind the main camera, so red can reach the screen only through the
    // glass, whose camera looks backwards.
    show(R"(<Quad name="glass" with="MirrorView" material="unlit" position="0 1 2" textureSize="16">
              <Camera name="cam" rotation="0 180 0"/>
            </Quad>
            <Quad material="unlit" color="#ff0000" position="0 1 -3" rotation="0 180 0" scale="4"/>)");
    EXPECT_EQ(captureScreen().at(32, 32), kRed);
    findObject("glass")->setActive(false);
    EXPECT_EQ(captureScreen().at(32, 32), kBlue);
    findObject("glass")->setActive(true);
    EXPECT_EQ(captureScreen().at(32, 32), kRed);
}

TEST_F(MirrorTest, AMirrorShowsThePictureOfTheFrameBeforeWhileItDrawsTheNextUnlessItPaused) {
    show(R"(<Quad name="glass" with="MirrorView" material="unlit" position="0 1 2" textureSize="16">
              <Camera name="cam" rotation="0 180 0"/>
            </Quad>
            <Quad name="behind" material="unlit" color="#ff0000" position="0 1 -3" rotation="0 180 0" scale="4"/>)");
    const MirrorView& mirror = *findObject("glass")->get<MirrorView>();
    EXPECT_EQ(captureScreen().at(32, 32), kRed);
    findObject("behind")->get<Quad>()->material().set("_Color", Color(0.f, 1.f, 0.f, 1.f));
    // The screen still shows the red picture of the frame before, while the mirror's own picture
    // is already green. The next capture shows the green.
    EXPECT_EQ(captureScreen().at(32, 32), kRed);
    EXPECT_EQ(mirror.picture()->read().at(8, 8), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(captureScreen().at(32, 32), (Pixel{0, 255, 0, 255}));

    // After frames that drew no picture, the old one is out of date and the new one shows at once.
    runFrames(2);
    findObject("behind")->get<Quad>()->material().set("_Color", Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(captureScreen().at(32, 32), kRed);
}

TEST_F(MirrorTest, FlaresStandBeforeTheirLampsOnlyWhileOn) {
    show(R"(<GameFlareController name="flares"><flare container="lamp"/>
              <Object name="lamp" position="0 1 2"/></GameFlareController>)");
    GameFlareController& flares = *findObject("flares")->get<GameFlareController>();
    flares.prepare();
    // Preparing the flares must not light them, so the background is still seen.
    EXPECT_EQ(captureScreen().at(32, 32), kBlue);
    flares.toggle(true);
    runFrames();
    // The flare stands 0.45 nearer to the camera than its lamp at 2.
    EXPECT_FLOAT_EQ(flares.flares[0].flare->position().z, 1.55f);
    EXPECT_GT(captureScreen().at(32, 32).r, 150);
}

}  // namespace
}  // namespace brakmoor
