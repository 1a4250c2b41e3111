/*
 * Settles a finished run and shows its outcome. displayGameOverScreen() works out and pays the
 * rewards first, then fills the labels, badges, offer and buttons, and after that sends scores,
 * achievements and analytics. `rewards_` is the shared record of the run: the rows, the counting
 * routine and the doubling after a video read it, so it must be set before them and stay unchanged
 * while the screen is open. The count-up and the stamps go on after the call has returned, until
 * they finish or hideGameOverScreen() stops them.
 */
#include "race_ui/results/GameOverController.h"

#include <fmt/core.h>

#include "core/player/DataController.h"
#include "core/racing/MissionsManager.h"
#include "core/settings/SyncedData.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Stopwatch.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "race/director/GameController.h"
#include "race/director/RunScore.h"
#include "race/director/RunState.h"
#include "race/sound/SoundController.h"
#include "race_ui/hud/RunTexts.h"
#include "race_ui/results/RaceResult.h"
#include "race_ui/results/RunRecords.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/QXAnalytics.h"
#include "services/application/ApplicationController.h"
#include "widgets/helpers/GetChild.h"

namespace brakmoor {
namespace {

// Seconds.
constexpr float kCountUpWindow = 1.8f;
constexpr float kCountUpOfRow = 0.5f;
constexpr float kStampDelay = 0.5f;

constexpr Color kPlainTitle = Color::fromBytes(186, 186, 186);
constexpr Color kCompletedTitle = Color::fromBytes(0, 255, 0);
constexpr Color kFailedTitle = Color::fromBytes(255, 0, 0);

std::string coinAmount(long long coins) {
    return groupDigits(coins) + "C";
}

// Halfway, at 0.25 seconds, an amount of 200 gives 100. From 0.5 seconds on the integer itself is
// returned, which keeps float rounding out of the final figure: above 16,777,216 a float cannot
// hold every whole number.
int countedSoFar(int amount, float elapsed) {
    return elapsed >= kCountUpOfRow
               ? amount
               : saturated(lerp(0.f, static_cast<float>(amount), elapsed / kCountUpOfRow));
}

}  // namespace

void GameOverController::Row::bind(Bindings& scene) {
    scene.reference("points", points);
    scene.reference("coins", coinsLabel);
    scene.required("delay", delay);
    // fillRows() finds a row by the name of this parent object, and shows or hides the whole row
    // through it.
    line = points->object().parent();
}

void GameOverController::bind(Bindings& scene) {
    scene.reference("container", container_);
    scene.reference("nextButton", nextButton_);
    scene.reference("restartButton", restartButton_);
    scene.reference("rematchButton", rematchButton_);
    scene.reference("upgradeCar", upgradeCar_);
    scene.reference("watchAndMultiply", watchAndMultiply_);
    scene.reference("cup", cup_);
    scene.reference("prize", prize_);
    scene.reference("gainMultiplier", gainMultiplier_);
    scene.reference("tickIcon", tickIcon_);
    scene.reference("crossIcon", crossIcon_);
    scene.reference("raceBonus", raceBonus_);
    scene.reference("newHighScore", newHighScore_);
    scene.reference("title", title_);
    scene.reference("nextMission", nextMission_);
    scene.reference("nextMissionTitle", nextMissionTitle_);
    scene.reference("totalCoinsLabel", totalCoinsLabel_);
    scene.reference("raceBonusCoinsLabel", raceBonusCoinsLabel_);
    scene.reference("levelLabel", levelLabel_);
    scene.reference("levelXPLabel", levelXPLabel_);
    scene.reference("gainMultiplierLabel", gainMultiplierLabel_);
    scene.reference("initialRewardLabel", initialRewardLabel_);
    scene.reference("multipliedRewardLabel", multipliedRewardLabel_);
    scene.reference("levelBar", levelBar_);
    scene.records("row", rows_);
    scene.handler("watchRewardedVideo", &GameOverController::watchRewardedVideo);
    scene.handler("CloseWatchAndMultiply", &GameOverController::CloseWatchAndMultiply);
}

void GameOverController::displayGameOverScreen(bool missionCompleted) {
    // The rewards must be worked out before they are paid: payRewards() notes a race bonus as
    // earned, and from then on rewardsOfRun() gives no coins for it.
    rewards_ = rewardsOfRun(missionCompleted);
    payRewards(rewards_);
    const bool isHighScore = storePersonalBests();

    container_->setActive(true);
    title_->setTerm("gameover");
    title_->setColor(kPlainTitle);
    nextMission_->setActive(false);
    fillRows();
    showBadges();
    showOffer();
    showButtons(missionCompleted);
    // Comes after the plain title and the hidden next mission set above, because it overrides them
    // for a mission.
    if (isGameType(GameType::Missions)) showMissionResult(missionCompleted);
    startRoutine(countUp());
    SoundController::instance()->playFromPool(AudioType::COIN_COUNTING);
    // showBadges() hides this mark, so the stamp has to be started after it.
    if (isHighScore) startRoutine(stamp(newHighScore_));

    postLeaderboardScores();
    if (DataController::shouldDisplayInterstitials()) ApplicationController::displayInterstitial();
    ApplicationController::displayBanner();
    unlockAchievements();
    logRunResult(RaceResultByRaceType(missionCompleted));
}

void GameOverController::hideGameOverScreen() {
    // Without this, a stamp still in its delay would play its sound after the screen has closed.
    stopAllRoutines();
    container_->setActive(false);
    GameController::instance()->hideFlagAnimation();
    ApplicationController::hideBanner();
}

void GameOverController::fillRows() {
    const auto fill = [this](std::string_view name, const std::string& points, int coins, bool shown = true) {
        // The search result is dereferenced at once, so the scene must supply a row for every name
        // used below.
        Row& row = *std::ranges::find(rows_, name,
                                      [](const Row& each) -> std::string_view { return each.line->name; });
        row.line->setActive(shown);
        row.points->setText(points);
        row.coins = coins;
    };
    const RunScore& score = runScore();
    const bool isMission = isGameType(GameType::Missions);
    // A race, and a mission, pay a prize in that row and not the score's coins.
    const bool forPrize = isGameType(GameType::Racing) || isGameType(GameType::Multiplayer) || isMission;
    fill("score", forPrize ? "" : groupDigits(wholePoints(score.finalScore)), rewards_.scoreCoins);
    // The coins in the rows are shown without the run's multiplier, which goes into the total
    // alone, so the rows need not add up to it.
    fill("distance", fmt::format("{:.1f} KM", score.finalDistance), score.getFinalDistanceCoins());
    fill("nearpass", std::to_string(score.finalNearPassCount), score.getFinalNearPassCoins());
    fill("highspeed", secondsText(score.finalHighspeedDuration), score.getFinalHighSpeedCoins());
    fill("frontlift", secondsText(score.finalFrontliftDuration), score.getFinalFrontLiftCoins());
    fill("wronglane", secondsText(score.finalWrongLaneDuration), score.getFinalWrongLaneCoins(),
         appState().currentLaneType == LaneType::Twoway);
    fill("eliminate", std::to_string(score.finalEliminatedPolice), score.getFinalEliminateCoins(),
         isGameType(GameType::Police));
    // The score row has to be the first in the scene's list. Its caption is changed here by
    // position and not by name, and countUp() leaves out the plus sign for the first row.
    GetChild::Text(*rows_.front().line, "name")
        ->setTerm(isMission  ? "mission_prize"
                  : forPrize ? "race_prize"
                             : "run_score");

    totalCoinsLabel_->setText(coinAmount(rewards_.totalCoins));
    // Level and experience are read after payRewards(), so they already include what this run
    // earned.
    levelLabel_->setText(std::to_string(DataController::playerLevel()));
    levelBar_->fillAmount = DataController::xpPercent();
}

void GameOverController::showBadges() {
    const bool isRace = isGameType(GameType::Racing);
    prize_->setActive(isRace);
    cup_->setActive(!isRace);
    newHighScore_->object().setActive(false);

    // The multiplier as a change in per cent: 1.2 gives "+20%", 0.9 gives "-10%" and 1.05 gives
    // "+05%". The sign is written separately, hence the absolute value. A multiplier of exactly 1
    // hides the badge.
    const float gain = rewards_.multiplier * 100.f - 100.f;
    gainMultiplier_->setActive(rewards_.multiplier != 1.f);
    gainMultiplierLabel_->setText(
        fmt::format("{}{:02}%", gain > 0.f ? "+" : "-", std::abs(roundToInt(gain))));

    const bool earned = rewards_.raceBonusCoins > 0;
    raceBonusCoinsLabel_->setText((earned ? "+" : "") + coinAmount(rewards_.raceBonusCoins));
    tickIcon_->setActive(earned);
    crossIcon_->setActive(!earned);
    // A missed bonus shows at once with its cross; an earned one stays hidden until stamp() brings
    // it in.
    raceBonus_->object().setActive(isRace && !earned);
    if (earned) startRoutine(stamp(raceBonus_));
}

void GameOverController::showButtons(bool missionCompleted) {
    const bool isMission = isGameType(GameType::Missions);
    const bool isOnline = isGameType(GameType::Multiplayer);
    const bool hasGoal = isMission || isOnline || isGameType(GameType::Racing);
    // raceResult() tells of the last race against others, so it is consulted only for game types
    // with a goal. A free run is thus not taken for won because of an earlier race.
    const bool won = hasGoal && (isMission ? missionCompleted : raceResult().isWin);
    // After a win with no mission left, both the next and the restart button stay hidden.
    const bool hasNext = !isMission || MissionsManager::instance()->GetCurrentMission();
    nextButton_->setActive(isOnline || (won && hasNext));
    restartButton_->setActive(!isOnline && !won);
    rematchButton_->setActive(isOnline);
    upgradeCar_->setActive(hasGoal && !won);
}

void GameOverController::showMissionResult(bool completed) {
    MissionsManager& missions = *MissionsManager::instance();
    // A win has already moved the current mission on, so the number is asked for by result to get
    // the mission just played.
    const std::string number =
        std::to_string(missions.GetCurrentMissionIDByResult(completed ? "Won" : "Lost"));
    // The translated text marks the place of the number with "(.)", which mission 7 turns into 7.
    title_->setText(replaceAll(translate(completed ? "missionCompleted" : "missionFailed"), "(.)", number));
    title_->setColor(completed ? kCompletedTitle : kFailedTitle);
    QXAnalytics::LogEvent(completed ? "level_success" : "level_failed", {{"Missions", number}});

    // After a loss no next mission is announced, and the panel stays hidden as
    // displayGameOverScreen() left it.
    const Mission* next = completed ? missions.GetCurrentMission() : nullptr;
    if (!next) return;
    nextMissionTitle_->setText(next->title());
    nextMission_->setActive(true);
}

void GameOverController::showOffer() {
    watchAndMultiply_->setActive(syncedData().isWatchAndMultiplyEnable && isRewardedVideoAvailable());
    initialRewardLabel_->setText(coinAmount(rewards_.totalCoins));
    // The 2LL makes the product 64 bits wide: a total of 1,500,000,000 fits an int, but its double
    // does not.
    multipliedRewardLabel_->setText(coinAmount(2LL * rewards_.totalCoins));
}

Routine GameOverController::countUp() {
    const Stopwatch watch;
    // `elapsed` is read inside the loop and tested only after the frame's wait, so the last pass
    // runs at or beyond 1.8 seconds and writes the full amounts. Testing a fresh reading instead
    // could end the loop with a partial amount on show.
    for (float elapsed = 0.f; elapsed < kCountUpWindow; co_await nextFrame()) {
        elapsed = watch.elapsed();
        levelXPLabel_->setText("+" + coinAmount(countedSoFar(rewards_.earnedXP, elapsed)));
        for (const Row& row : rows_) {
            const char* sign = &row == &rows_.front() ? "" : "+";
            row.coinsLabel->setText(sign + coinAmount(countedSoFar(row.coins, elapsed - row.delay)));
        }
    }
}

// `mark` is taken by value because the coroutine resumes after its caller has returned; a
// reference could by then refer to something gone.
Routine GameOverController::stamp(Handle<Animator> mark) {
    co_await seconds(kStampDelay);
    SoundController::instance()->playFromPool(AudioType::UI_HIGHSCORE);
    mark->object().setActive(true);
    mark->play("stamp");
}

void GameOverController::watchRewardedVideo() {
    playRewardedVideo(AdRequestMenu::MultiplyCoin, *this,
                      [this](bool completed) { OnRewardedAdFinished(completed); });
}

void GameOverController::OnRewardedAdFinished(bool isCompleted) {
    // Hidden for either outcome, so that this offer cannot double the same run twice.
    watchAndMultiply_->setActive(false);
    if (!isCompleted) return;
    totalCoinsLabel_->setText(coinAmount(2LL * rewards_.totalCoins));
    // payRewards() has paid the total once already, so adding it again makes the double: of 1000
    // coins on the label, 500 came then and 500 come now.
    DataController::addCoins(rewards_.totalCoins, CoinTransactionType::SINGLEPLAYER);
    SoundController::instance()->playFromPool(AudioType::COIN_COUNTING);
    ApplicationController::cacheInterstitial();
}

void GameOverController::CloseWatchAndMultiply() {
    watchAndMultiply_->setActive(false);
    // A stamp that is already set is kept; the present time is written only while the stamp is
    // still 0.
    if (DataController::interstitialTimeStamp() == 0)
        DataController::interstitialTimeStamp.set(localTimestamp());
}

}  // namespace brakmoor
