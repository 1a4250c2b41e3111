/*
 * Loads small scenes through the fixture's show() and compares the rectangles, font sizes, pixels
 * and compiled draw states that come of them. Rectangles are in canvas units from the bottom left,
 * on a canvas of 1280 by 720 until a test resizes the window. Several tests change the scene and
 * read box() at once, without a frame between, so they also require that reading a rectangle
 * brings the layout up to date. Tests that need drawing call useGraphics() before they load their
 * scene.
 */
#include "InterfaceTest.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture.h"
#include "platform/render/Frame.h"
#include "platform/ui/Interface.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTree.h"
#include "platform/window/ShaderWarmer.h"

namespace brakmoor {
namespace {

using LayoutTest = InterfaceTest;
using testing::ElementsAre;

TEST_F(LayoutTest, AnchorsFollowTheWindow) {
    show(R"(<Rect name="corner" anchor="top-right" position="-10 -20" size="100 50"/>
            <Rect name="strip" anchor="bottom-wide" margin="8 0" height="40" maxWidth="1400"/>
            <Rect name="whole"><Object><Rect name="inner" anchor="left" size="30"/></Object></Rect>)");
    // The right edge is 1280 - 10 and the top 720 - 20, which puts the left bottom corner of a 100
    // by 50 box at 1170, 650.
    EXPECT_THAT(box("corner"), ElementsAre(1170, 650, 100, 50));
    EXPECT_THAT(box("strip"), ElementsAre(8, 0, 1264, 40));
    EXPECT_THAT(box("inner"), ElementsAre(0, 345, 30, 30));

    // The canvas stays 720 units high and becomes 1680 wide. The strip would then be 1664 wide,
    // but stops at its maxWidth of 1400 and is centred, with 140 left on either side.
    screen().size = {2520, 1080};
    EXPECT_THAT(box("corner"), ElementsAre(1570, 650, 100, 50));
    EXPECT_THAT(box("strip"), ElementsAre(140, 0, 1400, 40));
    EXPECT_EQ(named("corner").anchoredPosition(), Vec2(-10.f, -20.f));
}

TEST_F(LayoutTest, FlowsCloseUpAsChildrenAreHiddenAndReordered) {
    show(R"(<Column name="column" anchor="top-left" width="300" padding="10" gap="5" align="stretch">
              <Row name="row" height="40"><Rect name="a" width="50"/><Rect name="b" grow="1"/></Row>
              <Grid name="grid" columns="2" cell="0 20" gap="10"><Rect/><Rect/><Rect name="third"/></Grid>
            </Column>)");
    // The height is 10 + 40 + 5 + 50 + 10 = 115, where the grid's 50 are two rows of 20 and a gap
    // of 10. Hung from the top, the column's bottom is at 720 - 115 = 605.
    EXPECT_THAT(box("column"), ElementsAre(0, 605, 300, 115));
    EXPECT_THAT(box("b"), ElementsAre(60, 670, 230, 40));
    EXPECT_THAT(box("third"), ElementsAre(10, 615, 135, 20));

    findObject("a")->moveToLastSibling();
    EXPECT_THAT(box("a"), ElementsAre(240, 670, 50, 40));
    findObject("row")->setActive(false);
    // The hidden row takes its gap with it: 10 + 50 + 10 = 70.
    EXPECT_THAT(box("column"), ElementsAre(0, 650, 300, 70));
}

TEST_F(LayoutTest, WhatIsHiddenCanBeLaidOutAsIfShownAndLeavesTheRestAsItWas) {
    show(R"(<Row anchor="top-left" height="40"><Rect width="50"/><Rect name="shown" width="60"/></Row>
            <Rect name="screen" active="false">
              <Column name="panel" active="false" anchor="left-tall" width="300" align="stretch">
                <Rect name="off" height="100" active="false"/>
                <Rect name="picture" height="50"/>
              </Column>
            </Rect>)");
    // Both the panel and the screen around it are hidden. "off" is hidden inside the panel and
    // still takes no room, so the picture touches the top at 720 - 50 = 670.
    state<RectTree>().layOutAsShown(*findObject("panel"));
    EXPECT_THAT(box("picture"), ElementsAre(0, 670, 300, 50));
    EXPECT_THAT(box("shown"), ElementsAre(50, 680, 60, 40));
    EXPECT_FALSE(findObject("picture")->isActive());
}

TEST_F(LayoutTest, ALabelWidensItsButtonOrShrinksInsideIt) {
    show(R"(<Button name="free" style="gray" icon="check" text="OK"/>
            <Button name="fixed" style="gray" icon="check" text="OK" width="260"/>)");
    // The third number of box() is the width. It is taken before the longer text is set, so that
    // the growth can be measured.
    const int before = box("free")[2];
    for (const char* label : {"free/label", "fixed/label"}) {
        named<Text>(label).setText("Einstellungen ändern");
    }
    EXPECT_GT(box("free")[2], before + 100);
    EXPECT_EQ(named<Text>("free/label").layout().fontSize(), 26.f);
    // The button with a width of its own cannot grow, so its label gives way by a smaller font and
    // has to end within the button.
    EXPECT_LT(named<Text>("fixed/label").layout().fontSize(), 20.f);
    EXPECT_FALSE(named<Text>("fixed/label").layout().overflows());
    EXPECT_LE(named("fixed/label").worldRect().max().x, named("fixed").worldRect().max().x);
}

TEST_F(LayoutTest, DrawsInOrderWithClipsOpacityAndGrey) {
    useGraphics();
    show(R"(<Panel color="#ff0000"/>
            <Rect anchor="left" size="400" clips="true"><Panel size="2000" color="#00ff00"/></Rect>
            <Rect anchor="right" size="200" opacity="0.5"><Panel color="#0000ff" slant="20"/></Rect>
            <Panel anchor="top" size="100" color="#00ff00" grey="true"/>
            <Text anchor="bottom" text="I" font="bold" fontSize="300" color="#ffffff"/>)");
    // Points are counted from the top left, four units to the pixel. The clip of 400 units ends at
    // x = 100, so 50 shows the green panel and 110 the red one, though the green panel is 2000
    // wide.
    const Bitmap shot = captureScreen();
    EXPECT_EQ(shot.at(50, 90), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(shot.at(110, 90), (Pixel{255, 0, 0, 255}));
    // Blue at half opacity over red leaves about 255 / 2. The tolerance takes up rounding.
    EXPECT_NEAR(shot.at(295, 90).b, 128, 2);
    // The panel's green would have no red at all. Equal parts show that it was turned to grey.
    EXPECT_EQ(shot.at(160, 10).r, shot.at(160, 10).g);
    EXPECT_EQ(shot.at(160, 135), (Pixel{255, 255, 255, 255}));
}

TEST_F(LayoutTest, AMissingTermPictureOrFontFailsTheLoad) {
    for (const char* element : {R"(<Text term="nonesuch"/>)", R"(<Image sprite="nonesuch"/>)",
                                R"(<Icon icon="nonesuch"/>)", R"(<Text font="nonesuch"/>)"}) {
        // The load has to throw inside the matcher, so it is passed as a lambda. The message must
        // name what was not found.
        EXPECT_THAT([&] { show(element); },
                    testing::ThrowsMessage<LoadError>(testing::HasSubstr("nonesuch")));
    }
}

TEST_F(LayoutTest, PicturesOfAnySizeAndKindCanBeCompiledAhead) {
    // A painted picture's sides are seldom powers of two, and a driver compiles apart for those.
    useGraphics();
    show(R"(<Panel color="#ff0000"/>)");
    compilePicturesAhead();
    const auto noted = [](const TextureKind& kind) {
        return std::ranges::any_of(shaderWarmer().seen(), [&](const DrawState& state) {
            const std::optional<Shader::Compiled> compiled = Shader::compiledAs(state.program);
            return compiled && compiled->shader == "Interface" &&
                   state.textures[0].flat == Texture::standIn(kind)->id();
        });
    };
    // Three kinds cover the ways in which a side can fail to be a power of two. The last leaves
    // the sides at their defaults and asks for mipmaps.
    const TextureKind kinds[] = {{.widthPowerOfTwo = false, .heightPowerOfTwo = false},
                                 {.widthPowerOfTwo = true, .heightPowerOfTwo = false},
                                 {.widthPowerOfTwo = false, .heightPowerOfTwo = true},
                                 {.sampling = {.mipmaps = true}}};
    for (const TextureKind& kind : kinds) {
        EXPECT_TRUE(noted(kind)) << kind.widthPowerOfTwo << kind.heightPowerOfTwo << kind.sampling.mipmaps;
    }
}

}  // namespace
}  // namespace brakmoor
