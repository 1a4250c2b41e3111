#include <cstdlib>
#include <tuple>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/TextureRecipe.h"
#include "platform/markup/Markup.h"
#include "platform/render/Camera.h"
#include "platform/render/Frame.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Stage.h"
#include "platform/text/TextMesh.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Interface.h"
#include "platform/ui/drawing/Painter.h"
#include "platform/window/ShaderWarmer.h"
#include "support/EngineTest.h"

namespace brakmoor {
namespace {

MATCHER_P3(Shows, red, green, blue, "") {
    *result_listener << "is " << +arg.r << " " << +arg.g << " " << +arg.b;
    return std::abs(arg.r - red) <= 3 && std::abs(arg.g - green) <= 3 && std::abs(arg.b - blue) <= 3;
}

class RenderingTest : public EngineTest {
protected:
    void SetUp() override { useGraphics({64, 64}); }

    /// The camera stands at the origin and sees from -1 to 1 at a distance of 1.
    void show(const std::string& elements, const std::string& scene = "test") {
        loadSceneXml(R"(<Camera name="camera" fieldOfView="90" background="#0000ff"/>)" + elements, scene);
    }
    static Pixel middle() { return captureScreen().at(32, 32); }
};

TEST_F(RenderingTest, RightAndUpAreTheSameInTheWindowInPicturesAndWithSmoothEdges) {
    show(R"(<Quad material="unlit" color="#ff0000" position="0.5 0.5 1"/>)");
    std::vector<Bitmap> pictures{captureScreen(), Camera::main()->capture({64, 64})};
    graphicsSettings().qualityLevel = 3;
    pictures.push_back(captureScreen());
    for (const Bitmap& picture : pictures) {
        EXPECT_THAT(picture.at(48, 16), Shows(255, 0, 0));
        EXPECT_THAT(picture.at(16, 16), Shows(0, 0, 255));
        EXPECT_THAT(picture.at(48, 48), Shows(0, 0, 255));
    }
}

TEST_F(RenderingTest, BlendedThingsGoFarToNearAndHideBehindOpaqueOnes) {
    show(R"(<Quad material="transparent" color="#ff000080" position="0 0 1"/>
            <Quad material="transparent" color="#00ff0080" position="0 0 2"/>
            <Quad material="unlit" color="#000000" position="0 0 3"/>
            <Quad material="transparent" color="#ffffff" position="0 0 4"/>)");
    EXPECT_THAT(middle(), Shows(128, 64, 0));
}

TEST_F(RenderingTest, BackFacesOtherLayersAndThingsOutOfViewAreLeftOut) {
    show(R"(<Quad material="unlit" position="0 0 1" rotation="0 180 0"/>
            <Quad name="layered" material="unlit" position="0 0 2" layer="4"/>
            <Quad name="aside" material="unlit" position="9 0 1"/>
            <Quad name="mirrored" material="unlit" color="#00ff00" position="0 0 3" scale="-1 1 1"/>)");
    ASSERT_TRUE(parseValue("all but 4", Camera::main()->layers));
    EXPECT_THAT(middle(), Shows(0, 255, 0));
    EXPECT_TRUE(findObject("mirrored")->get<Quad>()->isVisible());
    EXPECT_FALSE(findObject("aside")->get<Quad>()->isVisible());
}

TEST_F(RenderingTest, WhatVanishesBeforeTheFarPlaneIsLeftOutBeyondThat) {
    writeAsset("shaders/Vanishing.glsl", "#include \"Transparent\"\n#pragma vanishes 0.5\n");
    loadSceneXml(R"(<Camera fieldOfView="90" farClip="10"/>
        <Quad name="near" material="unlit" position="0 0 4.9" scale="2 2 1"/>
        <Quad name="far" material="unlit" position="0 0 5.6" scale="2 2 1"/>
        <Quad name="lasting" material="unlit" position="0 0 5.6"/>)");
    const auto vanishing = std::make_shared<Material>("Vanishing");
    for (const char* name : {"near", "far"}) {
        findObject(name)->get<Quad>()->setMaterial(vanishing);
    }
    captureScreen();
    // The nearest point of the nearer quad's bounds is within half the far plane, though its middle is not.
    EXPECT_TRUE(findObject("near")->get<Quad>()->isVisible());
    EXPECT_FALSE(findObject("far")->get<Quad>()->isVisible());
    EXPECT_TRUE(findObject("lasting")->get<Quad>()->isVisible());
}

TEST_F(RenderingTest, FogFollowsItsMode) {
    show(R"(<Lighting sunColor="0 0 0" skyLight="0 0 0" groundLight="0 0 0" fogColor="#ffffff" fogStart="0"
                      fogEnd="400" fogDensity="0.005"/>
            <Quad material="lit" position="0 0 100" scale="10"/>)");
    for (const auto& [mode, shade] : {std::pair(FogMode::Linear, 64), std::pair(FogMode::Exponential, 100),
                                      std::pair(FogMode::ExponentialSquared, 56)}) {
        sceneLighting().fog.mode = mode;
        EXPECT_THAT(middle(), Shows(shade, shade, shade));
    }
}

TEST_F(RenderingTest, ASpotLightShinesOnlyInsideItsCone) {
    show(R"(<Lighting sunColor="0 0 0" skyLight="0 0 0" groundLight="0 0 0"/>
            <SpotLight name="lamp"/>
            <Quad material="lit" position="0 0 10"/>)");
    EXPECT_GT(middle().r, 150);
    findObject("lamp")->setEuler({0.f, 40.f, 0.f});
    EXPECT_THAT(middle(), Shows(0, 0, 0));
}

TEST_F(RenderingTest, ACaptureIsClearWhereNothingIsAndAnotherCameraMayRenderInMidFrame) {
    show(R"(<Camera name="other" disabled="Camera" position="50 0 0" background="#00000000"/>
            <Quad material="unlit" color="#00ff00" position="50 0 2"/>
            <Quad name="screen" material="unlit" position="0 0 1"/>)");
    Camera& other = *findObject("other")->get<Camera>();
    const Bitmap picture = other.capture({16, 16});
    EXPECT_EQ(picture.at(0, 0).a, 0);
    EXPECT_EQ(picture.at(8, 8), (Pixel{0, 255, 0, 255}));

    other.target = std::make_shared<RenderTarget>(Size2(16));
    Quad& monitor = *findObject("screen")->get<Quad>();
    monitor.material().set("_MainTex", other.target->texture());
    const Subscription feed = monitor.willBeDrawn.subscribe([&](Camera&) { other.render(); });
    EXPECT_THAT(middle(), Shows(0, 255, 0));
}

TEST_F(RenderingTest, ACameraClearsAndDrawsOnlyWithinItsScissorAndKeepsItsViewportsPicture) {
    show(R"(<Camera name="strip" fieldOfView="90" depth="1" clear="Color" background="#000000" layers="4"
                    scissor="0 0 1 0.5"/>
            <Quad material="unlit" color="#ff0000" position="0 0 2" scale="8 8 1" layer="4"/>
            <Quad material="unlit" color="#00ff00" position="0.5 -0.5 1" layer="4"/>)");
    ASSERT_TRUE(parseValue("all but 4", Camera::main()->layers));
    const Bitmap picture = captureScreen();
    EXPECT_THAT(picture.at(32, 16), Shows(0, 0, 255));
    EXPECT_THAT(picture.at(16, 48), Shows(255, 0, 0));
    EXPECT_THAT(picture.at(48, 48), Shows(0, 255, 0));
}

TEST_F(RenderingTest, CamerasThatADrawnModelBringsInOrSwitchesOffWaitForTheNextFrame) {
    show(R"(<Camera name="over" depth="1" background="#00ff00"/>
            <Quad name="screen" material="unlit" position="0 0 1"/>)");
    Object& over = *findObject("over");
    std::vector<Camera*> brought;
    // Enough new cameras that the list of them moves in memory while it is being drawn.
    const Subscription feed = findObject("screen")->get<Quad>()->willBeDrawn.subscribe([&](Camera&) {
        if (!over.activeSelf()) return;
        over.setActive(false);
        for (int index = 0; index < 40; ++index) {
            Camera& camera = Object::create("brought").add<Camera>();
            camera.depth = 2;
            camera.clear = ClearMode::Nothing;
            camera.layers = LayerMask{0};
            brought.push_back(&camera);
        }
    });
    EXPECT_THAT(middle(), Shows(255, 255, 255));
    brought.front()->clear = ClearMode::Color;
    brought.front()->background = Color{1.f, 0.f, 0.f, 1.f};
    EXPECT_THAT(middle(), Shows(255, 0, 0));
}

TEST_F(RenderingTest, ACameraThatClearsNothingShowsInFrontWithinANearerSpanOfDepth) {
    // The overlay's quads lie farther in its view than the scene's does in the main camera's, and keep their
    // own order.
    for (const auto& [range, shown] :
         {std::pair("0 1", Pixel{255, 0, 0, 255}), std::pair("0 0.1", Pixel{0, 255, 0, 255})}) {
        show(
            std::string(
                R"(<Camera name="overlay" fieldOfView="90" depth="1" clear="Nothing" layers="4" depthRange=")") +
            range + R"("/>
            <Quad material="unlit" color="#ff0000" position="0 0 2" scale="8 8 1"/>
            <Quad material="unlit" color="#00ff00" position="0 0 2.5" scale="8 8 1" layer="4"/>
            <Quad material="unlit" color="#000000" position="0 0 3" scale="8 8 1" layer="4"/>)");
        ASSERT_TRUE(parseValue("all but 4", Camera::main()->layers));
        EXPECT_THAT(middle(), Shows(shown.r, shown.g, shown.b)) << range;
    }
}

TEST_F(RenderingTest, TheSceneIsLeftUndrawnOnlyWhileAnOpaquePanelCoversTheWholeScreen) {
    const std::pair<const char*, bool> cases[] = {
        {R"(<Panel color="#204060"/>)", true},
        {R"(<Rect><Panel gradient="#204060, #204060"/></Rect>)", true},
        {R"(<Panel color="#204060f0"/>)", false},
        {R"(<Panel gradient="#204060, #20406000"/>)", false},
        {R"(<Rect opacity="0.95"><Panel color="#204060"/></Rect>)", false},
        {R"(<Panel color="#204060" anchor="fill" margin="0 0 0 1"/>)", false},
        {R"(<Rect anchor="fill" margin="1 0 0 0" clips="true"><Panel size="2000" color="#204060"/></Rect>)",
         false},
        {R"(<Panel color="#204060" radius="3"/>)", false},
    };
    for (const auto& [panel, hides] : cases) {
        show(std::string(R"(<Quad material="unlit" color="#ff0000" position="0 0 1"/><Canvas>)") + panel +
             "</Canvas>");
        const Pixel seen = middle();
        EXPECT_EQ(stage().drawn.drawCalls, hides ? 0 : 1) << panel;
        if (hides) {
            EXPECT_THAT(seen, Shows(0x20, 0x40, 0x60)) << panel;
        }
    }
}

TEST_F(RenderingTest, TheCoverIsTheWholePixelsThatAnOpaquePanelSurelyPaints) {
    // At 64 pixels across, a pixel is 15 units.
    const std::pair<const char*, Rect> cases[] = {
        {R"(<Panel color="#204060" anchors="0 0 0.5 1"/>)", {Vec2(0.f), Vec2(32.f, 64.f)}},
        {R"(<Panel color="#204060" anchors="0.25 0.25 0.75 0.75" radius="100"/>)", {Vec2(23.f), Vec2(18.f)}},
        {R"(<Panel color="#204060" anchors="0 0 0.5 1" slant="80"/>)", {Vec2(6.f, 0.f), Vec2(20.f, 64.f)}},
        {R"(<Rect clips="true" anchors="0 0 0.5 0.5"><Panel color="#204060" size="3000"/></Rect>)",
         {Vec2(0.f), Vec2(32.f)}},
        {R"(<Panel color="#204060e0" anchors="0 0 0.5 1"/>)", {}},
        {R"(<Panel color="#204060" anchors="0 0 0.5 1" rotation="0 0 10"/>)", {}},
        {R"(<Rect opacity="0.99"><Panel color="#204060" anchors="0 0 0.5 1"/></Rect>)", {}},
        {R"(<Panel color="#204060" anchors="0 0 0.01 0.01"/>)", {}},
    };
    for (const auto& [panel, expected] : cases) {
        show(std::string("<Canvas>") + panel + "</Canvas>");
        const InterfaceCover cover = findInterfaceCover();
        if (expected.size == Vec2(0.f)) {
            EXPECT_TRUE(cover.pixels().empty()) << panel;
        } else {
            ASSERT_EQ(cover.pixels().size(), 1u) << panel;
            EXPECT_EQ(cover.pixels()[0], expected) << panel;
        }
    }
}

TEST_F(RenderingTest, NothingOfTheSceneIsDrawnWhereTheInterfaceCoversItButAllAroundIs) {
    show(R"(<Quad material="unlit" color="#ff0000" position="0 0 1" scale="4"/>
            <Canvas><Panel color="#204060" anchors="0 0 0.5 1"/></Canvas>)");
    const Bitmap frame = captureScreen();
    EXPECT_THAT(frame.at(16, 32), Shows(0x20, 0x40, 0x60));
    EXPECT_THAT(frame.at(48, 32), Shows(255, 0, 0));

    const InterfaceCover cover = findInterfaceCover();
    Camera::main()->renderInto(nullptr, cover.pixels());
    const Bitmap scene = readWindow();
    EXPECT_THAT(scene.at(16, 32), Shows(0, 0, 255));
    EXPECT_THAT(scene.at(31, 32), Shows(0, 0, 255));
    EXPECT_THAT(scene.at(32, 32), Shows(255, 0, 0));
}

TEST_F(RenderingTest, ModelsChangeDetailWithDistanceAndKeepTheirOwnMaterials) {
    writeAsset("models/probe.xml", R"(<Model material="unlit">
        <Part name="lod0"><Box size="4 4 1" color="#ff0000"/></Part>
        <Part name="lod1"><Box size="4 4 1" color="#00ff00"/></Part></Model>)");
    show(R"(<Model name="seen" src="probe" lod="10" position="0 0 9"/>
            <Model name="other" src="probe" position="0 0 -20"/>)");
    findObject("other")->get<Model>()->ownMaterial("unlit")->set("_Color", kBlack);
    EXPECT_THAT(middle(), Shows(255, 0, 0));
    findObject("seen")->setPosition({0.f, 0.f, 11.f});
    EXPECT_THAT(middle(), Shows(0, 255, 0));
    EXPECT_EQ(stage().drawn.drawCalls, 1);

    // Low quality brings the change nearer, but not one that is within arm's length.
    graphicsSettings().qualityLevel = 0;
    findObject("seen")->setPosition({0.f, 0.f, 7.f});
    EXPECT_THAT(middle(), Shows(0, 255, 0));
    show(R"(<Model src="probe" lod="2" position="0 0 1.8"/>)");
    EXPECT_THAT(middle(), Shows(255, 0, 0));
}

TEST_F(RenderingTest, OnlyACameraThatAsksForPlainModelsShowsThemAndOnlyAtTheLowerQualities) {
    writeAsset("models/probe.xml", R"(<Model material="unlit" plain="0.5">
        <Box size="4 4 1" color="#ff0000" minDetail="0.9"/><Box size="4 4 1" color="#00ff00" maxDetail="0.8"/></Model>)");
    const struct {
        bool asks;
        int quality;
        bool plain;
    } cases[] = {{true, 2, false}, {true, 1, true}, {true, 0, true}, {false, 1, false}, {false, 0, false}};
    for (const auto& [asks, quality, plain] : cases) {
        graphicsSettings().qualityLevel = quality;
        loadSceneXml(std::string(R"(<Camera fieldOfView="90" plainModels=")") + (asks ? "true" : "false") +
                     R"("/><Model src="probe" position="0 0 5"/>)");
        EXPECT_THAT(middle(), plain ? Shows(0, 255, 0) : Shows(255, 0, 0)) << asks << " at " << quality;
    }
}

TEST_F(RenderingTest, TextInTheSceneShowsEachChangeAndOutlastsAFullSheetOfGlyphs) {
    show(R"(<TextMesh name="figures" text="1" fontSize="0.6" align="left" position="-0.9 0 1"/>)");
    TextMesh& figures = *findObject("figures")->get<TextMesh>();
    const auto inkedColumns = [](const Bitmap& picture) {
        int columns = 0;
        for (int x = 0; x < picture.size.x; ++x) {
            bool inked = false;
            for (int y = 0; y < picture.size.y; ++y) {
                inked |= picture.at(x, y).r > 128;
            }
            columns += inked;
        }
        return columns;
    };
    const int one = inkedColumns(captureScreen());
    EXPECT_GT(one, 0);
    figures.setText("1111");
    const Bitmap four = captureScreen();
    EXPECT_GT(inkedColumns(four), 3 * one);

    // Far more glyphs than one sheet holds, a few at a time, as a changing sign would show them.
    for (char32_t first = U'!'; first < U'\u017f'; first += 16) {
        std::u32string line;
        for (char32_t character = first; character < first + 16; ++character) {
            line += character;
        }
        figures.setText(encodeUtf8(line));
        EXPECT_GT(inkedColumns(captureScreen()), 0) << encodeUtf8(line);
    }
    // Back on a sheet of its own, which may place the glyph otherwise than the first one did.
    figures.setText("1111");
    EXPECT_NEAR(inkedColumns(captureScreen()), inkedColumns(four), 1);
}

TEST_F(RenderingTest, AGaugeShowsNewFiguresWithoutANewPicture) {
    show(R"(<TextMesh name="gauge" text="11" fontSize="0.6" color="#ffffff" position="0 0 1"/>)");
    TextMesh& gauge = *findObject("gauge")->get<TextMesh>();
    const auto picture = [&] { return gauge.sharedMaterial()->texture("_MainTex"); };
    const auto inked = [] {
        const Bitmap screen = captureScreen();
        return std::ranges::count_if(screen.pixels, [](Pixel pixel) { return pixel.r > 128; });
    };
    const TexturePtr first = picture();
    const auto one = inked();
    gauge.setText("111");
    EXPECT_EQ(picture(), first);
    EXPECT_GT(inked(), one * 5 / 4) << "the new figures are painted and all of them shown";
    gauge.setText("11");
    EXPECT_EQ(inked(), one) << "nothing is left of the longer figures";
}

/// The card's names of the programs linked from that shader that are alive.
std::vector<unsigned> programsOf(std::string_view shader) {
    std::vector<unsigned> found;
    for (unsigned id = 1; id < 2000; ++id) {
        const std::optional<Shader::Compiled> compiled = Shader::compiledAs(id);
        if (compiled && compiled->shader == shader && glIsProgram(id)) found.push_back(id);
    }
    return found;
}

TEST_F(RenderingTest,
       AChangeOfSceneLetsGoOfTheLargePicturesThatTheLastTwoScenesDidNotShowAndTheProgramsThatTheyDidNotUse) {
    const std::string red = R"(<Quad material="unlit" color="#ff0000" position="0 0 1"/>)";
    const std::string green = R"(<Quad material="transparent" color="#00ff00" position="0 0 1"/>)";
    // Larger on this small screen than the atlas packs with others.
    const std::string picture = R"(<Canvas><Image sprite="avatar0" width="4000" height="4000"/></Canvas>)";
    Painter& painter = state<Painter>();
    show(red + picture, "menus");
    captureScreen();
    EXPECT_GT(painter.paintedPixels(), 300 * 300);
    const std::vector<unsigned> unlit = programsOf("Unlit");
    ASSERT_FALSE(unlit.empty());
    // Within a scene the picture is painted once.
    captureScreen();
    EXPECT_EQ(painter.paintedPixels(), 0);

    // The menus and a race are each the scene before the other: what either of the last two scenes used is
    // kept, from the menus to a race and on to the next.
    for (const char* race : {"race", "next_race"}) {
        show(green, race);
        EXPECT_THAT(middle(), Shows(0, 255, 0));
        EXPECT_EQ(programsOf("Unlit"), unlit) << race;
    }
    show(green, "last_race");
    EXPECT_THAT(middle(), Shows(0, 255, 0));
    for (const unsigned program : unlit) {
        EXPECT_FALSE(glIsProgram(program));
        EXPECT_FALSE(Shader::compiledAs(program));
    }
    EXPECT_FALSE(programsOf("Transparent").empty());

    // A return to the scene before lets go also of what only the scene that ends used: back from a race to
    // the menus, the race's programs, and off to that race again, those of the menus.
    show(red, "menus");
    EXPECT_THAT(middle(), Shows(255, 0, 0));
    const std::vector<unsigned> again = programsOf("Unlit");
    show(green, "race");
    EXPECT_THAT(middle(), Shows(0, 255, 0));
    show(red, "menus");
    EXPECT_TRUE(programsOf("Transparent").empty());
    EXPECT_EQ(programsOf("Unlit"), again);
    EXPECT_THAT(middle(), Shows(255, 0, 0));
    show(green, "race");
    EXPECT_TRUE(programsOf("Unlit").empty());
    EXPECT_THAT(middle(), Shows(0, 255, 0));

    // What comes back is linked and painted anew, and shows as before.
    show(red);
    EXPECT_THAT(middle(), Shows(255, 0, 0));
    EXPECT_FALSE(programsOf("Unlit").empty());
    show(picture);
    captureScreen();
    EXPECT_GT(painter.paintedPixels(), 300 * 300);

    // What is painted ahead for a screen that the scene never showed goes with the scene.
    const auto paintAhead = [&] {
        preparePicture("avatar0", Vec2(8000.f));
        const bool started = painter.preparing();
        while (painter.preparing()) {
            captureScreen();
        }
        return started;
    };
    // The interface takes in what was painted.
    const std::string canvas = "<Canvas/>";
    show(red + canvas);
    EXPECT_TRUE(paintAhead());
    EXPECT_FALSE(paintAhead()) << "painted once within a scene";
    show(green + canvas);
    EXPECT_TRUE(paintAhead());

    // A picture handed back goes at once, and is painted anew when it shows again.
    show(picture);
    captureScreen();
    captureScreen();
    ASSERT_EQ(painter.paintedPixels(), 0);
    handBackPicture("avatar0");
    captureScreen();
    EXPECT_GT(painter.paintedPixels(), 300 * 300);
}

TEST_F(RenderingTest, AScenesFirstRecordsAreCompiledAheadOnlyTheFirstTimeInAProcess) {
    writeAsset("shaders/first.states",
               "Unlit 2 false 2305 515 1029 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 011111110\n");
    writeAsset("shaders/every.states",
               "Transparent 2 false 2305 515 1029 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 011111110\n");
    for (int visit = 0; visit < 2; ++visit) {
        show(
            R"(<Object with="CompileAhead" firstRecords="shaders/first.states" records="shaders/every.states"/>)");
        // Until the routine has handed over both lines.
        for (int frame = 0; frame < 8; ++frame) {
            runFrames();
            captureScreen();
        }
        EXPECT_FALSE(programsOf("Transparent").empty()) << visit;
        EXPECT_EQ(programsOf("Unlit").empty(), visit > 0) << visit;
        // Once the last two scenes are others, what it linked is let go of.
        for (int scene = 0; scene < 3; ++scene) {
            show("");
        }
        ASSERT_TRUE(programsOf("Unlit").empty());
    }
}

TEST_F(RenderingTest, ViewportPointsLeadToTheWorldAndBack) {
    loadSceneXml(R"(<Camera position="1 2 3" rotation="10 70 5"/>)");
    Camera& camera = *Camera::main();
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 point = camera.viewportToWorld({0.2f, 0.9f, 30.f});
        EXPECT_LT(glm::distance(camera.worldToViewport(point), Vec3(0.2f, 0.9f, 30.f)), 0.001f);
        EXPECT_TRUE(camera.viewportRay({0.2f, 0.9f}).hits({point - 0.1f, point + 0.1f}));
        EXPECT_FALSE(camera.viewportRay({0.5f, 0.5f}).hits({point - 0.1f, point + 0.1f}));
    }
}

TEST_F(RenderingTest, ParticlesComeAtTheirRateAndDieOutAfterAStop) {
    show(R"(<ParticleSystem name="sparks" material="puff" rate="30" burst="5" lifetime="2" size="1"
                            colors="#ff0000" position="0 0 2"/>)");
    ParticleSystem& sparks = *findObject("sparks")->get<ParticleSystem>();
    runSeconds(1.f);
    EXPECT_NEAR(sparks.particleCount(), 35, 1);
    EXPECT_THAT(middle(), Shows(255, 0, 0));
    sparks.stop();
    runSeconds(2.1f);
    EXPECT_THAT(middle(), Shows(0, 0, 255));
}

TEST_F(RenderingTest, EveryShaderOfTheGameCompilesInEveryForm) {
    for (const std::string& name : assets().list("shaders", ".glsl")) {
        if (name.starts_with("include/")) continue;
        for (const ShaderSwitches switches : {ShaderSwitches{0, false}, {1, true}, {2, false}, {3, true}}) {
            state<ShaderSwitches>() = switches;
            EXPECT_NO_THROW(Material(name).apply());
            // Its stages go once it is linked, and with them what the driver compiled them into.
            GLint program = 0;
            GLint stages = -1;
            glGetIntegerv(GL_CURRENT_PROGRAM, &program);
            glGetProgramiv(static_cast<GLuint>(program), GL_ATTACHED_SHADERS, &stages);
            EXPECT_EQ(stages, 0) << name;
        }
    }
    writeAsset("shaders/Broken.glsl", "void main() { nonsense; }");
    EXPECT_THROW(Material("Broken").apply(), LoadError);
}

TEST_F(RenderingTest, ACamerasFirstPictureHasItsShadersCompiledAheadOnceForEachSurface) {
    show(R"(<Quad material="unlit" color="#ff0000" position="0 0 2"/>
            <Quad material="unlit" color="#ff0000" position="0.5 0 2"/>
            <Quad material="transparent" color="#00ff0080" position="0 0 1"/>)");
    ShaderWarmer& warmer = shaderWarmer();
    const Pixel before = middle();
    const int firstPicture = warmer.noted();
    // Two materials that look alike are one state.
    EXPECT_EQ(firstPicture, 2);
    EXPECT_EQ(warmer.drawn(), firstPicture);
    EXPECT_EQ(middle(), before);
    EXPECT_EQ(warmer.noted(), firstPicture);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // A picture of its own is another surface, seen by the camera's first picture of it.
    const auto pictureOf = [](const char* name) {
        Camera& camera = *findObject(name)->get<Camera>();
        camera.target = std::make_shared<RenderTarget>(Size2(16));
        camera.render();
    };
    pictureOf("camera");
    EXPECT_EQ(warmer.noted(), firstPicture);
    show(R"(<Camera name="other" background="#000000"/><Quad material="unlit" position="0 0 2"/>)");
    pictureOf("other");
    EXPECT_EQ(warmer.noted(), firstPicture + 1);
    EXPECT_EQ(warmer.drawn(), firstPicture + 1);
}

TEST_F(RenderingTest, TheWarmersWorkersEndOnceIdleAndStartAgainForMore) {
    const auto noteAndFlush = [](ShaderWarmer& warmer, const char* material, bool wait = true) {
        Material(material).apply();
        warmer.note();
        warmer.flush(wait);
    };
    ShaderWarmer patient(std::chrono::hours(1));
    noteAndFlush(patient, "Unlit");
    ASSERT_GT(patient.workers(), 0);
    patient.restIfIdle();
    EXPECT_GT(patient.workers(), 0);

    ShaderWarmer eager(std::chrono::milliseconds(0));
    noteAndFlush(eager, "Unlit");
    const int workers = eager.workers();
    eager.restIfIdle();
    EXPECT_EQ(eager.workers(), 0);
    // A frame that would wait leaves a late state to the drawing thread.
    noteAndFlush(eager, "Transparent");
    EXPECT_EQ(eager.workers(), 0);
    noteAndFlush(eager, "Additive", false);
    EXPECT_EQ(eager.workers(), workers);
    eager.flush();
    EXPECT_EQ(eager.drawn(), 2);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RenderingTest, WhatTheWorkersCompiledIsLeftToTheDrawingThreadInALaterLaunchOnTheSameDriver) {
    writeAsset("shaders/Noted.glsl", "#include \"Unlit\"\n");
    const std::filesystem::path note = dataDirectory.path() / "states.txt";
    // Notes the shader's state and ends, with its workers; gives how many states they drew.
    const auto launch = [&](const char* shader) {
        ShaderWarmer warmer(ShaderWarmer::kIdle, note.string());
        Material(shader).apply();
        warmer.note();
        warmer.flush();
        return warmer.drawn();
    };
    EXPECT_EQ(launch("Noted"), 1);
    EXPECT_EQ(launch("Noted"), 0);
    EXPECT_EQ(launch("Transparent"), 1);
    EXPECT_EQ(launch("Transparent"), 0);
    // A shader whose source changed is new to the driver.
    writeAsset("shaders/Noted.glsl", "#include \"Unlit\"\n// Brighter.\n");
    EXPECT_EQ(launch("Noted"), 1);

    // What another driver compiled, or a note that is damaged, counts for nothing, and is written anew.
    const std::string written = readFile(note).value();
    for (const std::string& other :
         {"Another driver" + written.substr(written.find('\n')),
          written.substr(0, written.find('\n') + 1) + "zz\n\n12 34\n", std::string("\n\n")}) {
        ASSERT_TRUE(writeFile(note, other));
        EXPECT_EQ(launch("Transparent"), 1);
        EXPECT_EQ(launch("Transparent"), 0);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RenderingTest, AHiddenSceneHasItsShadersCompiledOnceTheCoverHasShown) {
    show(R"(<Quad material="unlit" color="#ff0000" position="0 0 1"/>
            <Canvas><Panel color="#204060"/></Canvas>)");
    const ShaderWarmer& warmer = shaderWarmer();
    for (const int noted : {0, 1, 1}) {
        EXPECT_THAT(middle(), Shows(0x20, 0x40, 0x60));
        EXPECT_EQ(stage().drawn.drawCalls, 0);
        EXPECT_EQ(warmer.noted(), noted);
        EXPECT_EQ(warmer.drawn(), noted);
    }
}

TEST_F(RenderingTest, AMirrorHasWhatItsSceneExpectsCompiledOnceItHasDrawnItsFirstPicture) {
    // Sparks that have yet to fly.
    show(R"(<Camera name="mirror" disabled="Camera" background="#000000"/>
            <Quad material="unlit" position="0 0 2"/>
            <ParticleSystem name="sparks" active="false" material="puff" rate="30" size="1"/>)");
    middle();
    Camera& mirror = *findObject("mirror")->get<Camera>();
    mirror.target = std::make_shared<RenderTarget>(Size2(16));
    mirror.compilesExpected = true;
    // The window's camera expects them too; the mirror draws them upside down.
    const auto notedOfThePuff = [] {
        return std::ranges::count_if(shaderWarmer().seen(), [](const DrawState& state) {
            return Shader::compiledAs(state.program)->shader == "Puff";
        });
    };
    const auto forTheWindow = notedOfThePuff();
    mirror.render();
    EXPECT_EQ(notedOfThePuff(), forTheWindow);
    mirror.render();
    EXPECT_EQ(notedOfThePuff(), forTheWindow + 1);
}

TEST_F(RenderingTest, AMirrorWithSmoothEdgesDrawsAsTheWindowsStandInDoesAndShowsWhatItDrew) {
    const std::unique_ptr<RenderTarget> standIn = RenderTarget::smoothWindow(Size2(16));
    const auto drawnAs = [](const std::function<void()>& bind) {
        bind();
        glFrontFace(GL_CW);
        Material("Unlit").apply();
        return DrawState::current();
    };
    const DrawState ofTheStandIn = drawnAs([&] { standIn->bind(); });
    for (const bool smoothEdges : {true, false}) {
        PicturePair pictures(Size2(16), smoothEdges);
        DrawState ofTheMirror;
        const RenderTargetPtr& shown = pictures.drawNext([&](const RenderTargetPtr& into) {
            ofTheMirror = drawnAs([&] { into->clear(Color{0.f, 1.f, 0.f, 1.f}); });
        });
        EXPECT_EQ(ofTheMirror == ofTheStandIn, smoothEdges);
        const Pixel middle = readTexture(*shown->texture()).at(8, 8);
        EXPECT_EQ(std::tuple(middle.r, middle.g, middle.a), std::tuple(0, 255, 255)) << smoothEdges;
    }
    bindWindow();
}

TEST_F(RenderingTest, TheWarmerTellsApartTheStatesThatADriverCompilesFor) {
    const RenderTarget picture(Size2(16), Sampling());
    const std::unique_ptr<RenderTarget> smooth = RenderTarget::smoothWindow(Size2(16));
    // Laid out as the window is, so that a driver draws into it with the window's code.
    const RenderTarget likeTheWindow(Size2(16));
    CubeFaces faces;
    faces.fill(Bitmap(Size2(4)));
    const Texture cube(faces);
    const Texture flat(Bitmap(Size2(2)));
    const auto changed = [](const std::function<void()>& change) {
        bindWindow();
        glFrontFace(GL_CW);
        Material("Unlit").apply();
        change();
        return DrawState::current();
    };
    const DrawState plain = changed([] {});
    // A texture of another kind on a unit that the shader reads otherwise does not count.
    EXPECT_EQ(changed([&] { cube.bind(0); }), plain);
    EXPECT_EQ(changed([&] { likeTheWindow.bind(); }), plain);
    const std::pair<const char*, DrawState> others[] = {
        {"another program", changed([] { Material("Transparent").apply(); })},
        {"blending", changed([] { glEnable(GL_BLEND); })},
        {"depth writes", changed([] { glDepthMask(GL_FALSE); })},
        {"winding", changed([] { glFrontFace(GL_CCW); })},
        {"a picture", changed([&] { picture.bind(); })},
        {"a picture with smooth edges", changed([&] { smooth->bind(); })},
        {"a picture drawn by a camera", changed([&] { likeTheWindow.texture()->bind(0); })},
        {"another picture", changed([&] { flat.bind(0); })},
    };
    for (const auto& [what, other] : others) {
        EXPECT_NE(other, plain) << what;
    }
    bindWindow();
}

TEST_F(RenderingTest, WithSmoothEdgesAPictureIsDrawnWithTheCodeOfTheWindowsCamerasAndLeavesTheWindowAsItWas) {
    show(
        R"(<Camera name="studio" disabled="Camera" fieldOfView="90" position="50 0 0" background="#00000000"/>
            <Quad material="unlit" color="#00ff00" position="51 1 2" rotation="0 0 30"/>
            <Quad material="unlit" color="#ff0000" position="0.5 0.5 1"/>)");
    graphicsSettings().qualityLevel = 3;
    captureScreen();
    const std::vector<unsigned> linked = programsOf("Unlit");
    Camera& studio = *findObject("studio")->get<Camera>();
    const auto expectPhotograph = [](const Bitmap& picture) {
        const Size2 size = picture.size;
        EXPECT_EQ(picture.at(size.x / 4, size.y * 3 / 4).a, 0) << size.x;
        EXPECT_EQ(picture.at(size.x * 3 / 4, size.y / 4), (Pixel{0, 255, 0, 255})) << size.x;
        EXPECT_TRUE(
            std::ranges::any_of(picture.pixels, [](Pixel pixel) { return pixel.a > 0 && pixel.a < 255; }))
            << "smooth edges at " << size.x;
    };
    // Within the window's stand-in, with its code.
    expectPhotograph(studio.capture(Size2(32)));
    EXPECT_EQ(programsOf("Unlit"), linked);
    const Bitmap window = captureScreen();
    EXPECT_THAT(window.at(16, 48), Shows(0, 0, 255));
    EXPECT_THAT(window.at(48, 16), Shows(255, 0, 0));
    // Larger than the stand-in, a quarter at a time.
    expectPhotograph(studio.capture(Size2(96)));
}

TEST_F(RenderingTest, OnceLampsHaveShoneEveryCameraOfTheSceneSharesTheirCodeAndAStudioHasOnlyItsOwnLight) {
    show(R"(<Lighting sunColor="0.5 0.5 0.5" lamps="true"/>
            <Object name="showroom" active="false"><Lighting sunColor="0.2 0.2 0.2"/></Object>
            <Camera name="studio" with="Lighting" disabled="Camera" fieldOfView="90" position="0 -50 0"
                    sunColor="0.6 0.6 0.6" skyLight="0.3 0.3 0.3" groundLight="0.3 0.3 0.3"/>
            <Quad material="lit" position="0 -50 1"/>
            <Quad material="lit" position="0 0 1"/>)");
    graphicsSettings().qualityLevel = 3;
    // A ground map of lamp light without sunlight, which reaches nothing until it is given a scale.
    Properties& globals = shaderGlobals();
    globals.set("_GroundMap", std::make_shared<Texture>(Bitmap(Size2(4), Pixel{255, 255, 255, 0})));
    const Pixel unmapped = middle();
    globals.set("_GroundMapScale", Vec3(1.f / 96.f, 1.f / 100.f, 0.f));
    EXPECT_GT(middle().r, unmapped.r + 30) << "the map lights the scene";
    const std::vector<unsigned> lit = programsOf("Lit");
    ASSERT_EQ(lit.size(), 1u);

    Camera& studio = *findObject("studio")->get<Camera>();
    const Pixel photographed = studio.capture(Size2(32)).at(16, 16);
    EXPECT_EQ(programsOf("Lit"), lit);
    globals.set("_GroundMapScale", 0.f);
    EXPECT_EQ(studio.capture(Size2(32)).at(16, 16), photographed)
        << "the scene's map does not reach the studio";
    // The scene's light changes to one without lamps.
    findObject("showroom")->setActive(true);
    EXPECT_LT(middle().r, unmapped.r);
    EXPECT_EQ(programsOf("Lit"), lit);
}

TEST_F(RenderingTest, AboveTheLowestQualityAPlaceByDayDrawsWithTheCodeOfOneUnderLamps) {
    const std::string quad = R"(<Quad material="lit" position="0 0 1"/>)";
    for (const int quality : {0, 1, 2, 3}) {
        graphicsSettings().qualityLevel = quality;
        show(R"(<Lighting sunColor="0.2 0.2 0.2" lamps="true"/>)" + quad, "menus" + std::to_string(quality));
        middle();
        const std::vector<unsigned> underLamps = programsOf("Lit");
        show(R"(<Lighting sunColor="0.8 0.8 0.8"/>)" + quad, "ride" + std::to_string(quality));
        middle();
        std::vector<unsigned> byDay = programsOf("Lit");
        std::erase_if(byDay, [&](unsigned program) { return std::ranges::count(underLamps, program) > 0; });
        EXPECT_EQ(byDay.empty(), quality > 0) << quality;
    }
}

TEST_F(RenderingTest, EachTargetAndKindOfTextureHasAProgramOfItsOwnAndKeepsIt) {
    const RenderTarget picture(Size2(16), Sampling());
    const RenderTarget likeTheWindow(Size2(16));
    const auto programFor = [](const std::function<void()>& bind, const TexturePtr& texture) {
        bind();
        Material material("Unlit");
        material.set("_MainTex", texture);
        material.apply();
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        return program;
    };
    const auto window = [] { bindWindow(); };
    const auto inPicture = [&] { picture.bind(); };
    const TexturePtr square = std::make_shared<Texture>(Bitmap(Size2(4)));
    const TexturePtr wide = std::make_shared<Texture>(Bitmap(Size2(6, 4)));
    const GLint first = programFor(window, square);
    const GLint others[] = {programFor(inPicture, square), programFor(window, wide),
                            programFor(inPicture, wide)};
    EXPECT_THAT(others, testing::Each(testing::Ne(first)));
    EXPECT_NE(others[0], others[1]);
    EXPECT_NE(others[0], others[2]);
    EXPECT_EQ(programFor(window, std::make_shared<Texture>(Bitmap(Size2(8)))), first);
    EXPECT_EQ(programFor(inPicture, wide), others[2]);
    EXPECT_EQ(programFor([&] { likeTheWindow.bind(); }, square), first);
    EXPECT_NE(programFor(window, likeTheWindow.texture()), first);
    // Each is known for what it was compiled from.
    for (const GLint program : others) {
        ASSERT_TRUE(Shader::compiledAs(static_cast<unsigned>(program)));
        EXPECT_EQ(Shader::compiledAs(static_cast<unsigned>(program))->shader, "Unlit");
    }
    bindWindow();
}

TEST_F(RenderingTest, TheProcessOfAWindowHandsBackTheLargeBlocksThatItFrees) {
#if defined(__GLIBC__)
    // Left to itself the allocator would keep blocks up to the size of the largest one freed in its heap.
    // Larger than what earlier tests may have left free together in the heap, and below the most to which it
    // would raise that size.
    constexpr std::size_t kLarger = 30 << 20;
    constexpr std::size_t kLarge = 24 << 20;
    void* volatile larger = std::malloc(kLarger);
    std::free(larger);
    const std::size_t mapped = mallinfo2().hblkhd;
    void* volatile large = std::malloc(kLarge);
    EXPECT_GE(mallinfo2().hblkhd, mapped + kLarge);
    std::free(large);
    EXPECT_EQ(mallinfo2().hblkhd, mapped);
#endif
}

TEST_F(RenderingTest, NoiseLayersTile) {
    const Bitmap noise = paintRecipe(
        parseMarkup(assets(), R"(<Texture size="64 64"><Noise cells="4" octaves="2"/></Texture>)", "noise"));
    int contrast = 0;
    for (int at = 0; at < 64; ++at) {
        EXPECT_NEAR(noise.at(0, at).r, noise.at(63, at).r, 8);
        EXPECT_NEAR(noise.at(at, 0).r, noise.at(at, 63).r, 8);
        contrast = std::max(contrast, std::abs(noise.at(0, at).r - noise.at(32, at).r));
    }
    EXPECT_GT(contrast, 30);
}

}  // namespace
}  // namespace brakmoor
