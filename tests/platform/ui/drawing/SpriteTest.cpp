#include <future>

#include <fmt/format.h>

#include "platform/Process.h"
#include "platform/ui/drawing/Sprite.h"
#include "support/EngineTest.h"

namespace brakmoor {
namespace {

class SpriteTest : public EngineTest {};

TEST_F(SpriteTest, ADrawingKnowsItsSizeAndIsPaintedOnAnotherThreadWithWhatItIncludes) {
    writeAsset(
        "ui/art/block.xml",
        R"(<Fragment colour="" side=""><rect width="${side}" height="8" fill="${colour}"/></Fragment>)");
    writeAsset("ui/images/plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8">
        <Include src="ui/art/block" colour="#ff0000" side="16"/></svg>)");
    writeAsset("ui/images/calculated.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="${4 * 4}" height="8">
        <Include src="ui/art/block" colour="#0000ff" side="${2 * 8}"/></svg>)");
    for (const auto& [name, colour] :
         {std::pair("plain", Color(1.f, 0.f, 0.f)), {"calculated", Color(0.f, 0.f, 1.f)}}) {
        const Sprite& sprite = *Sprite::find(name);
        EXPECT_EQ(sprite.size(), Vec2(16.f, 8.f)) << name;
        const Bitmap picture = std::async(std::launch::async, sprite.painting(2.f)).get();
        ASSERT_EQ(picture.size, Size2(32, 16)) << name;
        EXPECT_EQ(picture.at(16, 8).color(), colour) << name;
    }
}

TEST_F(SpriteTest, APartIsPaintedAsItLiesInTheWholeWithAViewBoxOrWithout) {
    // Slanted edges and a circle, which show any shift or stretch of a fraction of a pixel.
    const std::string pattern = R"(<rect width="41" height="19" fill="#203040"/>
        <circle cx="17" cy="9" r="6.3" fill="#e0a030"/>
        <polygon points="2,19 14,1 16,1 4,19" fill="#40c0e0"/>
        <polygon points="22,19 40,3 40,6 25,19" fill="#f04080"/>)";
    const auto drawing = [&](std::string_view root) {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", root, pattern);
    };
    writeAsset("ui/images/plain.svg", drawing(R"(width="41" height="19")"));
    // The same in units twice as large; moved.
    writeAsset("ui/images/viewed.svg", drawing(R"(width="82" height="38" viewBox="0,0 41,19")"));
    writeAsset("ui/images/moved.svg", drawing(R"(width="41" height="19" viewBox="-4 2 41 19")"));
    writeAsset("ui/images/aligned.svg",
               drawing(R"(width="41" height="19" viewBox="0 0 41 41" preserveAspectRatio="xMinYMin meet")"));
    Bitmap photo(Size2(48, 24));
    for (int y = 0; y < photo.size.y; ++y) {
        for (int x = 0; x < photo.size.x; ++x) {
            photo.at(x, y) = {static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 10), 90, 255};
        }
    }
    writeAsset("ui/images/photo.png", encodePng(photo));

    // Two fifths of the width and most of the height, off the middle.
    const Rect part{{0.23f, 0.1f}, {0.4f, 0.75f}};
    // The width asked for is a pixel wider than the loader paints in these proportions.
    const float scale = 4.33f;
    for (const std::string name : {"plain", "viewed", "moved", "aligned", "photo", "icon:trophy"}) {
        const Sprite& sprite = *Sprite::find(name);
        // A drawing as the loader paints it whole.
        const std::string file = "ui/images/" + name + ".svg";
        const Bitmap whole = assets().find(file) ? *drawSvg(expandDrawing(assets(), file),
                                                            Size2(glm::round(sprite.size() * scale)))
                                                 : sprite.draw(scale);
        const Bitmap cut = sprite.draw(scale, part);
        const Rect painted = sprite.paintedPart(scale, part);
        const Vec2 pixels(whole.size);
        // What is shown, and a pixel more on each side.
        EXPECT_LE(painted.min.x * pixels.x, part.min.x * pixels.x - 1.f) << name;
        EXPECT_GE(painted.max().y * pixels.y, part.max().y * pixels.y + 1.f) << name;
        EXPECT_LT(painted.size.x * pixels.x, part.size.x * pixels.x + 4.f) << name;
        ASSERT_EQ(Vec2(cut.size), glm::round(painted.size * pixels)) << name;
        // Its edges lie between the whole's pixels, so that the shares of the whole still find them.
        for (const Vec2 edge : {painted.min * pixels, painted.max() * pixels}) {
            EXPECT_LT(glm::length(edge - glm::round(edge)), 1e-3f) << name;
        }

        const Size2 corner(glm::round(Vec2(painted.min.x, 1.f - painted.max().y) * pixels));
        int worst = 0;
        for (int y = 0; y < cut.size.y; ++y) {
            for (int x = 0; x < cut.size.x; ++x) {
                const Pixel mine = cut.at(x, y);
                const Pixel theirs = whole.at(corner.x + x, corner.y + y);
                worst = std::max({worst, std::abs(mine.r - theirs.r), std::abs(mine.g - theirs.g),
                                  std::abs(mine.b - theirs.b), std::abs(mine.a - theirs.a)});
            }
        }
        // The loader's rounding differs at a few edges; a shift of a tenth of a pixel differs by some 25.
        EXPECT_LE(worst, 12) << name;
    }
}

}  // namespace
}  // namespace brakmoor
