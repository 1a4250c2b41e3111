#include "InterfaceTest.h"
#include "platform/render/Frame.h"
#include "platform/ui/Interface.h"
#include "platform/ui/drawing/Painter.h"
#include "platform/ui/graphics/Image.h"

namespace brakmoor {
namespace {

class PictureTest : public InterfaceTest {
protected:
    void SetUp() override {
        // Two pixels to the unit.
        useGraphics({640, 360});
        // Slanted edges and circles, which show any shift or stretch of a fraction of a pixel.
        writeAsset("ui/images/view.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200">
            <rect width="400" height="200" fill="#203040"/>
            <circle cx="170" cy="90" r="63" fill="#e0a030"/>
            <circle cx="230" cy="120" r="31" fill="#30e0a0"/>
            <polygon points="20,190 140,10 160,10 40,190" fill="#40c0e0"/>
            <polygon points="220,190 390,30 390,60 250,190" fill="#f04080"/></svg>)");
    }
    void draw(const std::string& elements) {
        loadSceneXml("<Canvas>" + elements + "</Canvas>");
        shot_ = captureScreen();
    }
    /// Its pixels from the top left, that many on each side.
    Bitmap shown(Size2 corner, Size2 size) const {
        Bitmap part(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                part.at(x, y) = shot_.at(corner.x + x, corner.y + y);
            }
        }
        return part;
    }

    static Painter& painter() { return state<Painter>(); }

    Bitmap shot_;
};

int worstDifference(const Bitmap& first, const Bitmap& second) {
    int worst = 0;
    for (std::size_t index = 0; index < first.pixels.size(); ++index) {
        const Pixel one = first.pixels[index];
        const Pixel other = second.pixels[index];
        worst = std::max(
            {worst, std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
    }
    return worst;
}

TEST_F(PictureTest, ACoveringPictureIsPaintedOnlyWhereItShowsAndShowsAsTheWholeDoes) {
    // A square that shows the middle half of the picture's width.
    const std::string covering =
        R"(<Image name="cut" sprite="view" fit="cover" anchor="bottom-left" position="40 40" size="200 200"/>)";
    draw(covering);
    // 100 pixels square of 200 by 100 for the whole, and a little around it.
    EXPECT_GE(painter().paintedPixels(), 100 * 100);
    EXPECT_LE(painter().paintedPixels(), 110 * 100);

    // Beside each, the whole picture cut to the same rectangle: a square, and a strip that shows the middle
    // two thirds of its height.
    draw(covering + R"(<Rect anchor="bottom-left" position="640 40" size="200 200" clips="true">
                         <Image sprite="view" fit="stretch" size="400 200"/>
                       </Rect>
                       <Image sprite="view" fit="cover" anchor="bottom-left" position="40 300" size="360 120"/>
                       <Rect anchor="bottom-left" position="640 300" size="360 120" clips="true">
                         <Image sprite="view" fit="stretch" size="360 180"/>
                       </Rect>)");
    EXPECT_LE(worstDifference(shown({20, 240}, Size2(100)), shown({320, 240}, Size2(100))), 12);
    EXPECT_LE(worstDifference(shown({20, 150}, {180, 60}), shown({320, 150}, {180, 60})), 12);

    // What changes its size within a step of detail, fills in part or turns keeps its painting.
    Image& image = named<Image>("cut");
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { named("cut").setSize(Vec2(190.f)); },
             [&] { named("cut").setSize(Vec2(170.f)); },
             [&] { image.fillAmount = 0.3f; },
             [&] {
                 findObject("cut")->setEuler({0.f, 0.f, 20.f});
             },
         }) {
        change();
        captureScreen();
        EXPECT_EQ(painter().paintedPixels(), 0);
    }
}

TEST_F(PictureTest, APicturePaintedAheadWaitsDeflatedAndIsTheOneShown) {
    // Large enough for textures of their own.
    draw(R"(<Rect name="screen" active="false" anchor="left" size="1200 700">
              <Image sprite="view" fit="cover" anchor="fill" margin="20 40"/>
              <Image sprite="view" fit="cover" anchor="top" size="1160 120"/>
            </Rect>)");
    preparePictures(*findObject("screen"));
    while (painter().preparing()) {
        captureScreen();
    }
    const std::int64_t waiting = painter().atlas().largeBytes();
    findObject("screen")->setActive(true);
    const Bitmap prepared = captureScreen();
    EXPECT_EQ(painter().paintedPixels(), 0);
    const std::int64_t shownBytes = painter().atlas().largeBytes();

    // Painted anew by the frame that shows them.
    handBackPicture("view");
    EXPECT_EQ(captureScreen().pixels, prepared.pixels);
    ASSERT_GT(painter().paintedPixels(), 300 * 300);
    EXPECT_EQ(shownBytes, 4 * painter().paintedPixels());
    EXPECT_LT(waiting, shownBytes / 10);
}

}  // namespace
}  // namespace brakmoor
