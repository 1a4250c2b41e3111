/*
 * Checks how a bike is painted, first through the values of its materials and then through pixels
 * of the pictures that the studio renders. The material test needs no graphics, while the photo
 * test turns them on first. Its helpers share one bitmap, so a count refers to the photo taken
 * last.
 */
#include "platform/graphics/RenderTarget.h"
#include "platform/render/Camera.h"
#include "support/GameTest.h"
#include "widgets/bikes/BikeLooks.h"
#include "widgets/bikes/MultiPlayerRenderCamera.h"

namespace brakmoor {
namespace {

using BikeLooksTest = GameTest;

TEST_F(BikeLooksTest, EachBikeHasItsOwnPaintAndDecal) {
    const CarData& record = cars().front();
    BikeLooks& first = *instantiate("Cars/" + record.model).get<BikeLooks>();
    // A second bike of the same model. Were the materials shared, dressing it would repaint the
    // first, whose colours are checked afterwards.
    BikeLooks& second = *instantiate("Cars/" + record.model).get<BikeLooks>();
    first.dress(record, 2, 3, 1);
    // A colour number past the end of the list falls back to the first colour, and a decal of -1
    // means none.
    second.dress(record, 99, -1, 99);

    EXPECT_EQ(first.bodyColorMat->color("_Color"), record.availableColors[2].mainColor);
    EXPECT_EQ(first.tireColorMat->color("_Color"), record.availableTires[1].mainColor);
    // Reflection from 0 to 1 becomes a gloss from 0.5 to 1.
    EXPECT_FLOAT_EQ(first.bodyColorMat->number("_Gloss"), 0.5f + record.availableColors[2].reflection / 2.f);
    EXPECT_EQ(first.bodyColorMat->shaderName(), "CarBodyDecal");
    EXPECT_EQ(second.bodyColorMat->color("_Color"), record.availableColors[0].mainColor);
    EXPECT_EQ(second.bodyColorMat->shaderName(), "CarBody");

    first.setDecal({});
    EXPECT_EQ(first.bodyColorMat->shaderName(), "CarBody");
}

TEST_F(BikeLooksTest, PhotosShowOneWholeBikeInItsColourOnAClearGround) {
    useGraphics();
    MultiPlayerRenderCamera& studio = MultiPlayerRenderCamera::instance();
    Bitmap picture;
    const auto photograph = [&](const TexturePtr& texture) {
        picture = readTexture(*texture);
        return picture.size;
    };
    const auto countPixels = [&](auto matches) { return std::ranges::count_if(picture.pixels, matches); };
    const auto isGreen = [](Pixel pixel) { return pixel.g > pixel.r + 30 && pixel.g > pixel.b + 80; };
    const auto isSolid = [](Pixel pixel) { return pixel.a == 255; };

    for (const CarData& record : cars()) {
        ASSERT_EQ(photograph(studio.getCarTexture({.CarModel = record.model, .ColorID = 3})),
                  Size2(600, 570));
        EXPECT_GT(countPixels(isGreen), 2000) << record.model;
        for (int y = 0; y < picture.size.y; ++y) {
            // The outer columns must be almost clear, or the bike would be cut off at the sides.
            ASSERT_LT(std::max(picture.at(0, y).a, picture.at(picture.size.x - 1, y).a), 40) << record.model;
        }
        // Its edges are smoothed: where a row passes from the clear ground into the bike, most often the
        // first pixel is partly covered.
        int entries = 0;
        int hard = 0;
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 1; x < picture.size.x; ++x) {
                if (picture.at(x - 1, y).a != 0 || picture.at(x, y).a == 0) continue;
                ++entries;
                hard += isSolid(picture.at(x, y)) ? 1 : 0;
            }
        }
        // Of 100 entries at most 49 may start with a solid pixel. A picture without entries fails
        // as well.
        EXPECT_LT(hard * 2, entries) << record.model;
    }
    // Asked for by model alone, the bike comes in a smaller picture and not in green.
    EXPECT_EQ(photograph(studio.getCarTexture(cars().front().model)), Size2(360, 340));
    EXPECT_EQ(countPixels(isGreen), 0);
    EXPECT_GT(countPixels(isSolid), 5000);

    photograph(studio.getRivalTexture("rival_01"));
    EXPECT_GT(countPixels(isSolid), 10000);
}

}  // namespace
}  // namespace brakmoor
