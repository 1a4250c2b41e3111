/*
 * Feeds presses, drags, keys and typed text to small scenes and checks what the widgets report and
 * hold afterwards. Handlers in the scene text call the Notebook's "note", and takeNotes() gives
 * the calls in order and empties the list, so each check covers only the steps since the one
 * before. Positions are canvas units from the bottom left, and point(), tap() and strike() run
 * frames themselves. Text fed straight to input() needs a runFrames() before its effect is read.
 */
#include "InterfaceTest.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/ScrollView.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Toggle.h"

namespace brakmoor {
namespace {

using PointerTest = InterfaceTest;
using testing::ElementsAre;
using testing::IsEmpty;
using enum PointerPhase;

// The centre of the 1280 by 720 canvas, where elements without an anchor lie.
constexpr Vec2 kMiddle{640.f, 360.f};

TEST_F(PointerTest, AnOverlayTakesTapsAndPromptKeysFromWhatItCovers) {
    // The literal has the delimiter x because `note(under)"` holds the two characters that would
    // end a plain raw string.
    show(R"x(<Canvas name="overlay" order="5"><Panel style="veil"/></Canvas>
             <Button size="100" onClick="note(under)" prompt="true"/>
             <Panel size="300" color="#ffffff"/>)x");
    tap(kMiddle);
    strike(Key::Return);
    EXPECT_THAT(takeNotes(), IsEmpty());

    findObject("overlay")->setActive(false);
    tap(kMiddle);
    strike(Key::Return);
    // The white panel comes after the button and covers it, yet the tap gets through: a plain
    // panel takes no taps, unlike the veil.
    EXPECT_THAT(takeNotes(), ElementsAre("under", "under"));
}

TEST_F(PointerTest, APressInAScenesFirstFrameFindsItStarted) {
    // Not loaded by show(), which would run a frame first. Here the press is already waiting when
    // the scene's first frame begins, and the note would read "too early" if it were handled
    // before start().
    loadSceneXml(R"x(<Notebook/><Canvas><PointerArea size="4000" onDown="note(down)"/></Canvas>)x");
    point(Down, kMiddle);
    EXPECT_THAT(takeNotes(), ElementsAre("down"));
}

TEST_F(PointerTest, HitsFollowMirroringAndStopAtClips) {
    show(R"x(<Rect size="400 100" scale="-1 1" clips="true">
               <Button anchor="left" size="100 400" onClick="note(hit)"/>
             </Rect>)x");
    // The clip spans 440 to 840 across and 310 to 410 upwards. Mirroring puts the button, anchored
    // left, at 740 to 840. So the first tap misses it, the second meets its height of 400 only
    // outside the clip, and the third hits.
    tap({480.f, 360.f});
    tap({800.f, 480.f});
    EXPECT_THAT(takeNotes(), IsEmpty());
    tap({800.f, 360.f});
    EXPECT_THAT(takeNotes(), ElementsAre("hit"));
}

TEST_F(PointerTest, EachFingerKeepsItsAreaUntilItLifts) {
    show(R"x(<PointerArea name="gas" anchor="right" size="200" onDown="note(gas)" onUp="note(-gas)"/>
             <PointerArea anchor="left" size="200" onDown="note(brake)" onUp="note(-brake)" onClick="note(tap)"/>)x");
    point(Down, {1200.f, 360.f}, 1);
    point(Down, {100.f, 360.f}, 2);
    findObject("gas")->setActive(false);
    // Finger 2 lifts outside its area, which still gets its onUp but no onClick, so "tap" is never
    // noted. Finger 1's area is hidden by now and gets its onUp all the same.
    point(Up, kMiddle, 2);
    point(Cancel, kMiddle, 1);
    EXPECT_THAT(takeNotes(), ElementsAre("gas", "brake", "-brake", "-gas"));
}

TEST_F(PointerTest, DraggingAListScrollsItInsteadOfPressingARow) {
    show(R"x(<ScrollView name="list" size="200">
               <Column name="content" anchor="top-wide">
                 <Repeat count="20"><Button name="row${index}" height="50" onClick="note(${index})"/></Repeat>
               </Column>
               <Panel name="thumb" style="thumb"/>
             </ScrollView>)x");
    auto& list = named<ScrollView>("list");
    point(Down, kMiddle);
    for (int step = 1; step <= 4; ++step) {
        point(Move, kMiddle + Vec2(0.f, 20.f * step));
    }
    point(Up, kMiddle + Vec2(0.f, 80.f));
    // Twenty rows of 50 in a view of 200 leave 800 units to scroll, so a drag of 80 comes to about
    // 0.1. The list then runs on by itself and must have come to a full stop within three seconds.
    const float released = list.normalizedPosition();
    runSeconds(3.f);
    EXPECT_THAT(takeNotes(), IsEmpty());
    EXPECT_GT(released, 0.09f);
    EXPECT_GT(list.normalizedPosition(), released + 0.1f);
    EXPECT_EQ(list.velocity, 0.f);

    list.reveal(named("row19"));
    tap(named("row19").worldRect().center());
    EXPECT_THAT(takeNotes(), ElementsAre("19"));
    input().feedWheel({0.f, 30.f});
    runSeconds(2.f);
    EXPECT_NEAR(list.normalizedPosition(), 0.f, 1e-4f);

    // The wheel has just brought the list back to its start, so the thumb is at the top. Dragging
    // it 64 units down must scroll half of the range.
    const Vec2 thumb = named("thumb").worldRect().center();
    point(Down, thumb);
    point(Move, thumb - Vec2(0.f, 64.f));
    EXPECT_NEAR(list.normalizedPosition(), 0.5f, 0.01f);
}

TEST_F(PointerTest, AGroupKeepsOneToggleOn) {
    show(R"x(<Row with="ToggleGroup">
               <Toggle name="a" style="tab" text="A" on="true" onChange="note(a)"/>
               <Toggle name="b" style="tab" text="B" onSelect="note(b)"/>
             </Row>)x");
    tap(named("b").worldRect().center());
    tap(named("b").worldRect().center());
    // The first tap turns "a" off, which it notes, and selects "b". The second selects "b" again
    // without turning it off, so "a" has nothing more to note.
    EXPECT_THAT(takeNotes(), ElementsAre("a", "b", "b"));
    EXPECT_FALSE(named<Toggle>("a").isOn());
    EXPECT_TRUE(findObject("b/whenOn")->isActive());
}

TEST_F(PointerTest, ASliderFollowsThePointerInSteps) {
    show(R"(<Slider name="slider" style="slider" width="428" range="1 11" step="1"/>)");
    // The handle covers 400 units, from 440 to 840, in ten steps of 40. 565 is 3.125 steps along,
    // which rounds to three: value 1 + 3 = 4, with the handle at 560 and not under the pointer.
    point(Down, {565.f, 360.f});
    EXPECT_EQ(named<Slider>("slider").value(), 4.f);
    EXPECT_NEAR(named("handle").worldRect().center().x, 560.f, 0.01f);
    // Far past the end and below the slider: the drag goes on, and the value stops at the top of
    // its range.
    point(Move, {1200.f, 0.f});
    EXPECT_EQ(named<Slider>("slider").value(), 11.f);
}

TEST_F(PointerTest, AFieldEditsWholeCharactersUpToItsLength) {
    show(R"(<InputField name="field" style="field" width="400" maxLength="5" onChange="note"/>)");
    named<InputField>("field").setText("Rider 1");
    // Tapping into the field makes the next typed text replace what it holds, so "Rider" is gone
    // and the new text is cut to five characters.
    tap(kMiddle);
    input().feedText("Jörg<b>");
    runFrames();
    strike(Key::Home);
    strike(Key::Right);
    strike(Key::Delete);
    EXPECT_THAT(takeNotes(), ElementsAre("Rider", "Jörg<", "Jrg<"));
    // A tap outside the field ends the typing.
    tap({0.f, 0.f});
    EXPECT_FALSE(input().wantsText);
}

TEST_F(PointerTest, AFieldCutsMovesAndErasesByWholeLetters) {
    show(R"(<InputField name="field" style="field" width="400" maxLength="5" onChange="note"/>)");
    auto& field = named<InputField>("field");
    // Each 'é' is an 'e' and a combining accent, and the flag is two characters.
    field.setText("Zoe\u0301e\u0301");
    // Five characters would end between the last 'e' and its accent, so the cut falls back to the
    // whole letter before, at four.
    EXPECT_EQ(field.text(), "Zoe\u0301");
    tap(kMiddle);
    strike(Key::End);
    const auto typed = [&](std::string_view text) {
        input().feedText(text);
        runFrames();
        return field.text();
    };
    // The flag needs two characters and only one is free, so none of it is entered. Backspace then
    // removes 'é' with its accent, and the flag fits.
    EXPECT_EQ(typed("🇩🇪"), "Zoe\u0301");
    strike(Key::Backspace);
    EXPECT_EQ(typed("🇩🇪"), "Zo🇩🇪");
    strike(Key::Left);
    strike(Key::Delete);
    EXPECT_EQ(field.text(), "Zo");
}

TEST_F(PointerTest, ATapPutsTheCaretInTheNearestGapAlsoInRightToLeftWords) {
    show(R"(<InputField name="field" style="field" width="400" onChange="note"/>)");
    auto& field = named<InputField>("field");
    field.setText("דנה");
    // The first tap enters the field; the one further down places the caret.
    tap(kMiddle);
    // Between the first letter, which stands on the right, and the second.
    Text& label = named<Text>("field/label");
    // caretPosition() counts in the label's own coordinates. Taking off the label's own left edge
    // and adding the one on the canvas gives the place to tap.
    const float gap =
        label.rectTransform().worldRect().min.x + label.caretPosition(1) - label.rectTransform().rect().min.x;
    tap({gap + 1.f, kMiddle.y});
    input().feedText("x");
    runFrames();
    EXPECT_EQ(field.text(), "דxנה");
}

}  // namespace
}  // namespace brakmoor
