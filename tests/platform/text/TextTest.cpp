#include "platform/text/Localization.h"
#include "platform/text/Utf8.h"
#include "platform/ui/graphics/Text.h"
#include "support/EngineTest.h"

namespace brakmoor {
namespace {

class TextTest : public EngineTest {
protected:
    /// The lines, parted by "|".
    std::string set(std::string_view text, TextStyle style = {}, Vec2 box = Vec2(INFINITY)) {
        style.font = &defaultFont();
        layout.setText(text, style);
        layout.fit(box, style);
        std::u32string shown;
        for (const TextLayout::Line& line : layout.lines()) {
            for (std::size_t index = line.begin; index < line.end; ++index) {
                shown += layout.glyphs()[index].character;
            }
            shown += U'|';
        }
        return encodeUtf8(shown);
    }

    TextLayout layout;
};

TEST_F(TextTest, MarkupColoursButNeverSwallowsOutsideText) {
    EXPECT_EQ(set("a<color=#ff0000>b</color>c < d"), "abc < d|");
    EXPECT_EQ(layout.glyphs()[1].color, (Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(layout.glyphs()[2].color, std::nullopt);

    const std::string name = "<color=#000000>x<";
    EXPECT_EQ(set("<color=#ff0000>" + escapeMarkup(name) + "</color>"), name + "|");
    EXPECT_EQ(set(name, {.markup = false}), name + "|");
    EXPECT_EQ(set("a\xff\xc3"), "a??|");
}

TEST_F(TextTest, MarksReplaceOrDropTheirLetters) {
    EXPECT_EQ(set("N71C", {.marks = {{U'C', "coin"}, {U'N', ""}}}), "71C|");
    EXPECT_EQ(layout.glyphs().back().mark, 0);
    EXPECT_EQ(set("señor süß", {.upper = true}), "SEÑOR SÜSS|");
}

TEST_F(TextTest, ASymbolTheFontLacksIsDrawnAndNotShownAsABox) {
    const Font& font = defaultFont();
    // No typeface has a letter in this private plane, so it stands for the blank box.
    const char32_t unknown = U'\U000F0000';
    const GlyphPicture box = font.draw(unknown, 48);
    for (const char32_t symbol : {U'🏍', U'😀', U'♥'}) {
        const GlyphPicture picture = font.draw(symbol, 48);
        EXPECT_NE(picture.bitmap.size, box.bitmap.size) << static_cast<unsigned>(symbol);
        EXPECT_NE(font.advance(symbol), font.advance(unknown)) << static_cast<unsigned>(symbol);
    }
}

TEST_F(TextTest, WrapsAtBlanksAndShrinksOnlyWhenItMust) {
    EXPECT_EQ(set("one two three\nfour", {.wrap = true}, {90.f, INFINITY}), "one two|three|four|");
    EXPECT_EQ(layout.fontSize(), 24.f);
    EXPECT_EQ(set("one two three", {.wrap = true}, {100.f, 26.f}), "one two three|");
    EXPECT_LT(layout.fontSize(), 24.f);
    EXPECT_FALSE(layout.overflows());
    set("Donaudampfschifffahrt", {.wrap = true}, {60.f, 200.f});
    EXPECT_TRUE(layout.overflows());
}

TEST_F(TextTest, LabelsFollowTheLanguageWhichOutlivesARestart) {
    loadSceneXml(
        R"(<Canvas><Text name="shown" term="cancel"/><Text name="hidden" term="DE" active="false"/></Canvas>)");
    setLanguage("Spanish");
    setLanguage("Klingon");
    findObject("hidden")->setActive(true);
    EXPECT_EQ(findObject("shown")->get<Text>()->text(), "Cancelar");
    EXPECT_EQ(findObject("hidden")->get<Text>()->text(), "Alemania");
    runFrames();
    restart();
    EXPECT_EQ(currentLanguage().name, "Spanish");
}

TEST_F(TextTest, EveryTermIsInEveryLanguageAndDefinedOnce) {
    EXPECT_THAT(translationFaults(), testing::IsEmpty());

    writeAsset("text/faulty.json", R"({"half": {"en": "Half", "es": "Medio"}})");
    restart();
    EXPECT_THAT(translationFaults(), testing::Contains("text/faulty.json: 'half' lacks 'de'"));
}

}  // namespace
}  // namespace brakmoor
