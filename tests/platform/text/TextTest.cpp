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
            shown += layout.characters().substr(line.first, line.last - line.first) + U'|';
        }
        return encodeUtf8(shown);
    }

    /// The characters that the glyphs of the first line stand for, as they stand from left to right.
    std::vector<std::size_t> drawnOrder() const {
        std::vector<std::size_t> order;
        const TextLayout::Line& line = layout.lines().front();
        for (std::size_t index = line.begin; index < line.end; ++index) {
            if (order.empty() || order.back() != layout.glyphs()[index].character)
                order.push_back(layout.glyphs()[index].character);
        }
        return order;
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
    EXPECT_EQ(set("a\xff\xc3"), "a\uFFFD\uFFFD|");
}

TEST_F(TextTest, MarksReplaceOrDropTheirLetters) {
    EXPECT_EQ(set("N71C", {.marks = {{U'C', "coin"}, {U'N', ""}}}), "71C|");
    EXPECT_EQ(layout.glyphs().back().mark, 0);
    EXPECT_EQ(layout.glyphs().back().character, 2u);
    EXPECT_EQ(set("señor süß", {.upper = true}), "SEÑOR SÜSS|");
}

TEST_F(TextTest, EveryScriptAndSymbolInANameIsDrawnByAFontThatHasIt) {
    for (const std::string_view name : {"Мария Γιώργος", "محمد الأحمد", "דוד כהן", "王小明", "さくら タロウ",
                                        "김민준", "राहुल शर्मा", "สมชาย", "🏍 😀 ♥", "Zoë Ørsted"}) {
        set(name);
        for (const TextLayout::Glyph& glyph : layout.glyphs()) {
            EXPECT_NE(glyph.glyph, 0u) << name << " at " << glyph.character;
            EXPECT_NE(glyph.glyph, glyph.font->glyphOf(kReplacementCharacter))
                << name << " at " << glyph.character;
        }
    }
    // No typeface has a letter in this private plane: it shows as one replacement letter, not as a blank box.
    set("a\U000F0000\u0301b");
    ASSERT_EQ(layout.glyphs().size(), 3u);
    EXPECT_EQ(layout.glyphs()[1].glyph, layout.glyphs()[1].font->glyphOf(kReplacementCharacter));
    EXPECT_NE(layout.glyphs()[1].glyph, 0u);
}

TEST_F(TextTest, RightToLeftRunsReadBackwardsInTheirPlaceAndArabicLettersJoin) {
    set("Ali דוד Bob");
    // "Ali", then the Hebrew word from its last letter to its first, then "Bob", as the eye meets them.
    EXPECT_THAT(drawnOrder(), testing::ElementsAre(0, 1, 2, 3, 6, 5, 4, 7, 8, 9, 10));
    // A number after a right-to-left word goes with it, unless the word is a name set apart from the text.
    set("Ali דוד 42");
    EXPECT_THAT(drawnOrder(), testing::ElementsAre(0, 1, 2, 3, 8, 9, 7, 6, 5, 4));
    set(isolate("דוד") + " 42");
    EXPECT_THAT(drawnOrder(), testing::ElementsAre(0, 3, 2, 1, 4, 5, 6, 7));
    set("דוד כהן");
    EXPECT_THAT(drawnOrder(), testing::ElementsAre(6, 5, 4, 3, 2, 1, 0));
    EXPECT_GT(layout.caretOffset(0), layout.caretOffset(3));

    // A letter on its own takes another shape than where it begins a word.
    set("م");
    const std::uint32_t alone = layout.glyphs().front().glyph;
    set("محمد");
    EXPECT_EQ(drawnOrder().back(), 0u);
    EXPECT_NE(layout.glyphs().back().glyph, alone);
    // Nor does spacing tear them apart.
    const float width = layout.extent().x;
    set("محمد", {.letterSpacing = 0.1f});
    EXPECT_EQ(layout.extent().x, width);
}

TEST_F(TextTest, AnOutsideTextTooLongForItsBoxEndsInAnEllipsisBetweenWholeLetters) {
    // 'e' and a combining accent: cut between them, the accent would stand on the ellipsis.
    std::string name = "Fifteen letters";
    for (int count = 0; count < 30; ++count) {
        name += "e\u0301";
    }
    const TextStyle style{.ellipsis = true};
    const std::string shown = set(name, style, {104.f, 30.f});
    EXPECT_FALSE(layout.overflows());
    EXPECT_LE(layout.extent().x, 104.25f);
    EXPECT_TRUE(shown.ends_with("\u0301…|")) << shown;
    EXPECT_EQ(set(name, {}, {104.f, 30.f}), name + "|");
    EXPECT_TRUE(layout.overflows());

    // Once there is room again, the whole name is back.
    layout.fit({2000.f, 30.f}, {.font = &defaultFont(), .ellipsis = true});
    EXPECT_FALSE(layout.shortened());
    EXPECT_EQ(encodeUtf8(layout.characters()), name);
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
