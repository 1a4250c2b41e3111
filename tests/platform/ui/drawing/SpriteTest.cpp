#include <future>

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

}  // namespace
}  // namespace brakmoor
