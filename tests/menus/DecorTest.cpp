/*
 * Checks the drawn ornaments of the menus: the quads that a line is built of, the fading of a
 * marker on the turning globe, and that each SVG of the interface leaves at least one visible
 * pixel.
 */
#include "menus/decor/LineRenderer.h"
#include "platform/ui/drawing/Sprite.h"
#include "platform/ui/graphics/Image.h"
#include "support/MenuTest.h"

namespace brakmoor {
namespace {

using DecorTest = MenuTest;

TEST_F(DecorTest, ALineOfTwoPointsHasCapsAMiddleAndJoints) {
    auto& line = Object::create("line").add<LineRenderer>();
    line.Points = {{0.f, 0.f}, {0.f, 100.f}};
    const auto& quads = line.trace({});
    ASSERT_EQ(quads.size(), 5u);
    // The line is 100 long, and its middle runs from 24 to 76, which leaves 24 at either end. The
    // x of 1 and -1 makes it 2 wide.
    EXPECT_EQ(quads[2][0].position, Vec2(1.f, 24.f));
    EXPECT_EQ(quads[2][2].position, Vec2(-1.f, 76.f));
    EXPECT_EQ(quads[4][2].share, Vec2(1.f));
}

TEST_F(DecorTest, AGlobesMarkerShowsWhileItsPlaceFacesTheViewer) {
    loadGameScene(
        R"(<Use src="ui/styles"/><Canvas><Rect size="160"><Include src="ui/menus/globe"/></Rect></Canvas>)");
    const Image& marker = *at("marker0").get<Image>();
    runSeconds(2.5f);
    EXPECT_EQ(marker.color().a, 0.f);
    runSeconds(2.f);
    EXPECT_EQ(marker.color().a, 1.f);
    // The marker is seen when its place is at the front, which is the middle of the screen.
    EXPECT_NEAR(marker.object().position().x, 640.f, 3.f);
    runSeconds(2.f);
    EXPECT_EQ(marker.color().a, 0.f);
}

TEST_F(DecorTest, EveryDrawingOfTheInterfaceCanBeDrawn) {
    for (const std::string& name : assets().list("ui/images", ".svg")) {
        const Bitmap picture = Sprite::find(name)->draw(0.25f);
        EXPECT_TRUE(std::ranges::any_of(picture.pixels, [](Pixel pixel) { return pixel.a > 0; })) << name;
    }
}

}  // namespace
}  // namespace brakmoor
