/*
 * Drives the online side of a race from the line-up to the upload of the result. lineUp has to
 * come first, because it creates the opponent's bike and the replay that advance and finishTimes
 * use unchecked. During the race, advance looks for the player's finish and feeds the replay,
 * while the recorder collects the player's own run. A lost connection or a long absence leads to
 * endMultiplayerGameWithDisconnect, which freezes the race and goes home once the popup is closed.
 */
#include "online/race/OnlineRaceController.h"

#include "core/util/Units.h"
#include "online/client/MultiplayerConnection.h"
#include "online/race/MultiPlayerUIController.h"
#include "online/race/OpponentReplay.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "race/bike/BikeAssembly.h"
#include "race/bike/CarController.h"
#include "race/director/GameController.h"
#include "race/director/RaceScreens.h"
#include "race/sound/SoundController.h"
#include "race_ui/results/RaceResult.h"
#include "widgets/overlays/PopupController.h"

namespace brakmoor {
namespace {

constexpr float kStartX = 1.75f;
// Seconds.
constexpr float kUploadDelay = 0.5f;
constexpr float kConnectionPatience = 4.f;
constexpr double kLongestAbsence = 3.0;

}  // namespace

void OnlineRaceController::bind(Bindings& scene) {
    scene.reference("connectionLostLabel", connectionLostLabel_);
}

float OnlineRaceController::targetDistance() const {
    return metresOf(static_cast<float>(onlineSession().SelectedRoomType.TargetDistance));
}

void OnlineRaceController::lineUp() {
    const GameData& match = onlineSession().match;
    const MultiPlayerCarData& bike = match.Opponent.CarData;
    CarController& opponent = InstantiateOpponent(bike.CarModel, bike.ColorID, bike.DecalID, bike.TireID);
    runState().opponentController = opponent;
    // Player 1 starts at x = 1.75 with the opponent at -1.75; for the other player the two sides
    // are swapped.
    const float playerX = match.IsPlayer1 ? kStartX : -kStartX;
    runState().carController->object().setLocalPosition(kRight * playerX);
    opponent.object().setLocalPosition(kRight * -playerX);

    replay_ = opponent.object().add<OpponentReplay>();
    // Once a replayed crash has removed a vehicle near the player, the traffic no longer follows
    // from the seed alone. The recording stops there, and recordMultiDelayed then saves the result
    // without a run.
    listen(replay_->trafficDisturbed, [this] { recorder_.stop(); });
    listen(raceEvents().screenTimerEnded, [this] {
        if (!onlineSession().isConnected) displayConnectionLostAndEndGame();
    });
    // Raised after the finish, it means the results: only then may a rematch take the player away from them.
    listen(raceEvents().gameEnded, [this] {
        if (runState().selfFinished)
            object().get<Rematch>()->awaitOpponentOffer([this] { return finishTimes(); });
    });
    recorder_.begin();
}

void OnlineRaceController::beginRun() {
    // Clears the previous race's result, isWin included, and keeps only the stake of this room.
    raceResult() = {.onlineStake = onlineSession().SelectedRoomType.Bet};
    MultiPlayerUIController::instance()->setEnabled(true);
}

void OnlineRaceController::advance() {
    const RunState& run = runState();
    const bool racing = run.isInGame() || run.gameStatus == GameStatus::STARTING;
    // finish() sets GAMEOVER, which makes racing false from the next frame on, so the finish is
    // handled once.
    if (racing && run.carController->metresRidden() > targetDistance()) finish();
    // Goes on after the player's finish, because the opponent's own finish may still be ahead and
    // a rematch depends on its time.
    replay_->replayNextEvent();
}

void OnlineRaceController::finish() {
    finishTimes_ = {.self = runState().gameTime(), .selfRealTime = frameTime().realNow};
    recorder_.recordTargetFinished();
    // The gameEnded listener in lineUp tests this flag before it lets the opponent offer a
    // rematch.
    runState().selfFinished = true;
    runState().gameStatus = GameStatus::GAMEOVER;
    raceScreens().showHud(false);
    GameController::instance()->showFlagAnimation();
    SoundController::instance()->fadeOutCarEngineVolume();
}

FinishTimes OnlineRaceController::finishTimes() const {
    FinishTimes times = finishTimes_;
    // Read from the replay at each call rather than stored in finish(), since the opponent may
    // come in after the player. Until then it is 0.
    times.opponent = replay_->multiplayerOpponentFinishTime;
    return times;
}

void OnlineRaceController::displayRaceEnd() {
    invoke("recordMultiDelayed", kUploadDelay, &OnlineRaceController::recordMultiDelayed);
    MultiPlayerUIController::instance()->displayRaceEnd();
}

void OnlineRaceController::recordMultiDelayed() {
    runState().gameStatus = GameStatus::GAMEOVER;
    // isRecording() has to be asked before stop(), or the run would be left out every time.
    MultiplayerConnection::SaveGame(recorder_.isRecording() ? &recorder_.recording() : nullptr,
                                    raceResult().isWin, true);
    recorder_.stop();
}

void OnlineRaceController::abandon() {
    MultiplayerConnection::SaveGame(nullptr, false, false);
}

void OnlineRaceController::onApplicationPause(bool paused) {
    if (!replay_ || runState().gameStatus == GameStatus::GAMEOVER) return;
    // The exchange stores the present moment on both calls. On pausing, the difference means
    // nothing and is dropped; on return it is the time away. Paused at 100.0 and back at 102.5
    // gives 2.5 seconds, so the start moves back by 2.5; back at 104.0 gives 4.0, and the race
    // ends.
    const double away = frameTime().exactRealNow - std::exchange(timePaused_, frameTime().exactRealNow);
    if (paused) return;
    if (away > kLongestAbsence) return endMultiplayerGameWithDisconnect();
    // The opponent has ridden on meanwhile.
    runState().gameStartTime -= away;
}

void OnlineRaceController::connectivityChanged(bool nowConnected) {
    if (!replay_) return;
    if (!nowConnected) return displayConnectionLostAndEndGame();
    // Back within the four seconds of patience: the wait is stopped before it can end the race.
    stopRoutine(connectionLostEnumerator_);
    connectionLostLabel_->setActive(false);
}

void OnlineRaceController::displayConnectionLostAndEndGame() {
    // The visible label doubles as the sign that a wait is running, so a second report of the loss
    // does not start a second countdown. Each way out of the wait therefore has to hide it.
    if (!connectionLostLabel_->activeSelf()) connectionLostEnumerator_ = startRoutine(awaitConnection());
}

Routine OnlineRaceController::awaitConnection() {
    connectionLostLabel_->setActive(true);
    co_await seconds(kConnectionPatience);
    connectionLostLabel_->setActive(false);
    endMultiplayerGameWithDisconnect();
}

void OnlineRaceController::endMultiplayerGameWithDisconnect() {
    runState().gameStatus = GameStatus::GAMEOVER;
    frameTime().scale = 0.f;
    SoundController::instance()->stopCarEngineSound();
    startRoutine(tellDisconnectAndLeave());
}

Routine OnlineRaceController::tellDisconnectAndLeave() {
    PopupController::tell("connectionlost", translate("youaredisconnected"));
    // However the popup is closed: behind it there is only a frozen race.
    co_await endOfFrame();
    // The loop waits a frame before it first asks, so the popup is not looked for in the frame
    // that requested it.
    do {
        co_await nextFrame();
    } while (PopupController::isOpen());
    GameController::instance()->homeButtonClicked();
}

}  // namespace brakmoor
