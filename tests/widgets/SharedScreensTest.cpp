/*
 * Checks the screens and helpers that several scenes share, by loading small scenes written in the
 * test and reading back what a player would see. A test changes the state, lets frames run so that
 * the widgets catch up, then looks up objects by name. What is reported to analytics is read from
 * the recorded events, also after a frame.
 */
#include "core/player/DataController.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/Emitter.h"
#include "platform/ui/widgets/Button.h"
#include "support/GameTest.h"
#include "widgets/controls/SelectBox.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/navigation/MenuState.h"
#include "widgets/navigation/Overlay.h"
#include "widgets/overlays/PopupController.h"
#include "widgets/trainer/Funnel.h"
#include "widgets/trainer/TrainingSteps.h"

namespace brakmoor {
namespace {

using SharedScreensTest = GameTest;

/// Stands in for the menu director, whose handler the top bar names.
class ProfileOpener : public Component {
    void bind(Bindings& scene) override {
        scene.handler("buttonProfileClicked", [] {});
    }
};

// The object must exist and carry a Text, as neither lookup is checked.
const std::string& textOf(std::string_view path) {
    return findObject(path)->get<Text>()->text();
}

TEST_F(SharedScreensTest, ThePopupTakesAnyNumberOfButtonsAndMayReopenFromOne) {
    loadGameScene(R"(<Include src="ui/shared/popup"/>)");
    PopupController::tell("warning", "replaced in the same frame");
    // Takes the place of the message asked for just before, which must not show at all.
    PopupController::display("title", "question");
    for (const char* text : {"a", "b", "c"}) {
        PopupController::addButton(
            text, [text] { PopupController::tell("warning", text); }, PopupButtonColor::GRAY);
    }
    // Asking for a popup opens nothing yet; that happens in the frames that follow.
    EXPECT_FALSE(PopupController::isOpen());
    runFrames(2);
    // Refers to the live list, so the size read at the end is that of the reopened popup.
    const auto& buttons = findObject("usableButtons")->get<RectTransform>()->children();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(textOf("messageLabel"), "question");

    // The last button's action asks for a new popup while its own is still being answered.
    buttons.back()->widget()->click();
    runFrames(2);
    EXPECT_EQ(textOf("messageLabel"), "c");
    EXPECT_EQ(buttons.size(), 1u);
}

TEST_F(SharedScreensTest, TheTopBarCountsToTheLatestBalance) {
    state<ComponentRegistry>().add<ProfileOpener>("ProfileOpener");
    DataController::setLevel(3.9f);
    loadGameScene(R"(<ProfileOpener/><Include src="ui/shared/topbar"/>)");
    runFrames();
    DataController::addCoins(600, CoinTransactionType::QUEST);
    DataController::setLevel(4.2f);
    runSeconds(0.5f);
    // The balance went from 28,000 to 28,600. After half a second the label must be on its way,
    // between 28,200 and 28,399.
    EXPECT_THAT(textOf("coinsLabel"), testing::MatchesRegex("28,[23].."));
    EXPECT_GT(findObject("coinParticles")->get<Emitter>()->particleCount(), 0u);
    // Spending starts while the label is still counting up, so it has to turn round: 28,600 -
    // 1,000 = 27,600.
    DataController::removeCoins(1000, CoinTransactionType::UPGRADE);
    runSeconds(1.1f);
    EXPECT_EQ(textOf("coinsLabel"), "27,600");
    EXPECT_EQ(textOf("levelLabel"), "4");
    // The bar shows the fraction of the level, 0.2 of 4.2, on a scale from 0.08 to 0.92, which
    // gives 0.248.
    EXPECT_NEAR(findObject("levelBar")->get<Image>()->fillAmount, 0.08f + 0.84f * 0.2f, 1e-4f);
}

TEST_F(SharedScreensTest, SettingsInARaceReportOnlyRealChangesAndOfferNoReset) {
    // Set before the scene loads. It is what hides the reset button and puts "in_game" into the
    // event.
    menuStatus().menuState = MenuState::INGAME;
    loadGameScene(R"(<Include src="ui/shared/settings"/>)");
    Overlay::open(OverlayKind::Settings);
    runFrames(2);
    EXPECT_FALSE(findObject("resetButton")->isActive());

    auto& controls = *findObject("controlList")->get<SelectBox>();
    controls.click();
    // Only the first choice is a change: the second repeats it, and the third is not on the list
    // and must leave the mode alone.
    for (const char* choice : {"wheel", "wheel", "nonesuch"}) {
        controls.setValue(choice);
    }
    runFrames();
    EXPECT_FALSE(controls.isOpen());
    EXPECT_EQ(DataController::controlMode(), ControlMode::STEERING_WHEEL);
    ASSERT_EQ(events("control_changed").size(), 1u);
    EXPECT_THAT(events("control_changed")[0].dump(), testing::HasSubstr("in_game"));
    EXPECT_TRUE(events("language_changed").empty() && events("quality_changed").empty() &&
                events("sfx_changed").empty());
}

TEST_F(SharedScreensTest, TheGuidesLinesShowNoMarkupInAnyLanguage) {
    loadGameScene(R"(<Canvas><Text name="line"/></Canvas>)");
    Text& label = *findObject("line")->get<Text>();
    for (const Language& language : kLanguages) {
        setLanguage(language.name);
        for (const TrainingTypes step : enumValues<TrainingTypes>()) {
            for (const std::string& line : trainingLines(step)) {
                label.setText(line);
                // Looks at the text as shown, since the raw line may well hold tags.
                EXPECT_EQ(label.shownText().find_first_of("<>[]"), std::string::npos) << line;
            }
        }
    }
}

TEST_F(SharedScreensTest, AFunnelStepIsReportedOnce) {
    reachFunnelStep(FunnelStep::Upgrade_UpgradeButtonsShown);
    reachFunnelStep(FunnelStep::Upgrade_UpgradeButtonsShown);
    runFrames();
    ASSERT_EQ(events("upgrade_tutorial").size(), 1u);
    // The pattern takes the index as a number or as a quoted string.
    EXPECT_THAT(events("upgrade_tutorial")[0].dump(),
                testing::AllOf(testing::HasSubstr("button_show_upgrade\""),
                               testing::ContainsRegex("\"index\":\"?2")));
    EXPECT_EQ(prefs().get("Upgrade_UpgradeButtonsShown", 0), 1);
}

TEST_F(SharedScreensTest, OnlyAMissingChildIsLogged) {
    loadGameScene(R"(<Canvas name="screen"><Rect name="box"><Text name="label"/></Rect></Canvas>)");
    Object& screen = *findObject("screen");
    EXPECT_NE(GetChild::Text(screen, "box", "label"), nullptr);
    // The label is there but has no Image: the answer is null, without an error. Only a name that
    // is not found logs one.
    EXPECT_EQ(GetChild::Image(screen, "box", "label"), nullptr);
    EXPECT_EQ(takeErrors(), 0);
    EXPECT_EQ(GetChild::Image(screen, "box", "nonesuch"), nullptr);
    EXPECT_EQ(takeErrors(), 1);
}

}  // namespace
}  // namespace brakmoor
