#include <gtest/gtest.h>

#include "platform/graphics/SkylinePacker.h"

namespace brakmoor {
namespace {

struct Run {
    Size2 size;
    int count = 1;
};

struct Mix {
    const char* name;
    int side;
    /// Placed in this order, over and over.
    std::vector<Run> runs;
    int rounds = 1;
};

/// Places the whole mix, and fails on a rectangle that is left out, leaves the sheet or lies over another.
void expectAllPlaced(const Mix& mix) {
    SkylinePacker packer(mix.side);
    std::vector<Rect> placed;
    for (int round = 0; round < mix.rounds; ++round) {
        for (const Run& run : mix.runs) {
            for (int each = 0; each < run.count; ++each) {
                const std::optional<Size2> corner = packer.place(run.size);
                ASSERT_TRUE(corner) << mix.name << ": " << run.size.x << "x" << run.size.y << " after "
                                    << placed.size();
                const Rect area(Vec2(*corner), Vec2(run.size));
                EXPECT_TRUE(area.min.x >= 0.f && area.min.y >= 0.f && area.max().x <= mix.side &&
                            area.max().y <= mix.side)
                    << mix.name;
                for (const Rect& other : placed) {
                    const Vec2 low = glm::max(area.min, other.min);
                    const Vec2 high = glm::min(area.max(), other.max());
                    ASSERT_FALSE(low.x < high.x && low.y < high.y) << mix.name << ": overlap";
                }
                placed.push_back(area);
            }
        }
    }
    EXPECT_LE(packer.height(), mix.side) << mix.name;
}

// Packed one row at a time, each row as tall as its tallest rectangle, every mix overflowed its sheet about
// halfway or sooner.
TEST(SkylinePackerTest, RectanglesOfMixedHeightsShareASheetThatRowsByTheTallestCouldNotHold) {
    const Mix mixes[] = {
        // An interface's glyphs, with a rim, among its icons, as a screen asks for them.
        {"glyphs among icons", 256, {{{82, 82}}, {{14, 18}, 12}, {{12, 24}, 4}}, 5},
        {"tall and flat by turns", 100, {{{50, 40}}, {{50, 10}}}, 4},
        {"short ones beside a tall one", 64, {{{32, 64}}, {{32, 8}, 8}}},
    };
    for (const Mix& mix : mixes) {
        expectAllPlaced(mix);
    }
}

TEST(SkylinePackerTest, ARectangleGoesAsHighAsItFitsOrGetsNoCornerWhenNothingHoldsIt) {
    SkylinePacker packer(64);
    EXPECT_FALSE(packer.place({65, 1}));
    EXPECT_FALSE(packer.place({1, 65}));
    EXPECT_EQ(packer.place({40, 40}), Size2(0, 0));
    EXPECT_EQ(packer.place({24, 10}), Size2(40, 0));
    EXPECT_EQ(packer.place({24, 10}), Size2(40, 10));
    // Too wide for the room beside the first, it goes under it.
    EXPECT_EQ(packer.place({30, 4}), Size2(0, 40));
    // Too tall for the room under the first, it goes beside it.
    EXPECT_EQ(packer.place({10, 30}), Size2(40, 20));
    EXPECT_EQ(packer.height(), 50);
    // As wide as the sheet, it goes under the lowest of all.
    EXPECT_FALSE(packer.place({64, 24}));
    EXPECT_EQ(packer.place({64, 14}), Size2(0, 50));
    EXPECT_FALSE(packer.place({1, 1}));
}

}  // namespace
}  // namespace brakmoor
