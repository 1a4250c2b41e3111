#include "platform/render/Frame.h"
#include "platform/text/Font.h"
#include "platform/ui/drawing/Painter.h"
#include "support/EngineTest.h"

namespace brakmoor {
namespace {

class AtlasTest : public EngineTest {
protected:
    void SetUp() override { useGraphics(); }

    void load(const std::string& text) {
        loadSceneXml(R"(<Use src="ui/styles"/><Canvas><Text text=")" + text + R"("/></Canvas>)");
    }
    /// Then the painter's sizes are in pixels.
    void show(const std::string& text) {
        load(text);
        captureScreen();
        state<Painter>().setting = {};
    }
};

TEST_F(AtlasTest, AChangeOfSceneStartsTheSheetAnewOnceItHasNoRoomForAnotherSceneAndTheOldOneGoes) {
    Painter& painter = state<Painter>();
    const Font& font = defaultFont();
    show("Brakmoor");
    const std::weak_ptr<Texture> sheet = painter.white().texture;
    const Rect glyph = painter.glyph(font, font.glyphOf(U'B'), 20.f, 0.f).area;

    // With room left, what the scenes before painted stays where it is.
    show("Brakmoor");
    EXPECT_EQ(painter.white().texture, sheet.lock());
    EXPECT_EQ(painter.glyph(font, font.glyphOf(U'B'), 20.f, 0.f).area, glyph);

    // Glyphs at ever larger sizes, up to what fits on the sheet with others.
    const std::u32string letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (float size = 60.f; painter.atlas().hasRoomForAScene(); size *= 1.25f) {
        ASSERT_LT(size, 300.f) << "the sheet still has room";
        for (const char32_t letter : letters) {
            painter.glyph(font, font.glyphOf(letter), size, 0.f);
        }
    }
    EXPECT_EQ(painter.white().texture, sheet.lock()) << "filled up in the middle of the scene";
    // The interface draws with it once more.
    captureScreen();

    // Before the next scene's first frame.
    load("Brakmoor");
    EXPECT_TRUE(sheet.expired());
    EXPECT_TRUE(painter.atlas().hasRoomForAScene());
}

}  // namespace
}  // namespace brakmoor
