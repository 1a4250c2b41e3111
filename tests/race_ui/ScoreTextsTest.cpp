// Every screen of a run shows its score the same way: the whole points earned, with grouped digits.
#include "platform/ui/graphics/Text.h"
#include "race/director/RunScore.h"
#include "race_ui/hud/PauseController.h"
#include "race_ui/results/GameOverController.h"
#include "support/RaceFixture.h"

namespace brakmoor {
namespace {

using ScoreTextsTest = RaceFixture;

// The path is looked up below the given object. Both the object and its Text must exist, as
// neither lookup is checked.
std::string shownText(Object& within, std::string_view path) {
    return within.find(path)->get<Text>()->text();
}

TEST_F(ScoreTextsTest, TheHudThePauseAndTheResultsAgreeOnTheScore) {
    startRun(GameType::FreeRide);
    // The fraction tells cutting from rounding: 4404.6 must show as 4,404, where rounding would
    // give 4,405.
    runScore().selfScore = 4404.6f;
    runSeconds(0.5f);
    const std::string hud = shownText(*findObject("UI"), "score/value");
    // The key goes down and up in separate frames, so the game sees a full press, which opens the
    // pause.
    for (const bool down : {true, false}) {
        input().feedKey(Key::Escape, down);
        runFrames();
    }
    const std::string pause = shownText(PauseController::instance()->object(), "score/value");
    EXPECT_EQ(hud, "4,404");
    EXPECT_EQ(pause, hud);

    GameOverController::instance()->displayGameOverScreen(false);
    runSeconds(4.f);
    EXPECT_EQ(shownText(GameOverController::instance()->object(), "score/points"), pause);
}

TEST_F(ScoreTextsTest, ALongRidesScoreFitsItsReadoutCommasAndAll) {
    startRun(GameType::FreeRide);
    // This is below 2^24, so a float holds it exactly and the expected digits are not blurred by
    // precision.
    runScore().selfScore = 9876543.f;
    runSeconds(0.5f);
    Text& readout = *findObject("UI")->find("score/value")->get<Text>();
    EXPECT_EQ(readout.text(), "9,876,543");
    // The text compares equal even if it is too wide for its box, so the layout is asked as well.
    EXPECT_FALSE(readout.layout().overflows());
}

}  // namespace
}  // namespace brakmoor
