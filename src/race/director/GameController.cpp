/*
 * Takes a race scene through its runs by way of the shared run state. start() builds the traffic,
 * the weather, the bike and the finish line, then resetProperties() and carReady() prepare a run
 * and begin a count-down, whose end in screenTimerEnded() lets the riding start. From then on
 * update() moves the score, the stunts, the lessons, the mission and the online race forward. A
 * run ends through openResults() or displayRaceEnd(). restart() repeats the two preparing steps in
 * the same scene, while leaveFor() loads another one.
 */
#include "race/director/GameController.h"

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "core/racing/MissionsManager.h"
#include "core/racing/RacingController.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "race/bike/BikeAssembly.h"
#include "race/bike/CarController.h"
#include "race/camera/CameraController.h"
#include "race/director/ControlState.h"
#include "race/director/LessonRoom.h"
#include "race/director/MissionJudge.h"
#include "race/director/OnlineRace.h"
#include "race/director/RaceScreens.h"
#include "race/director/RunAnalytics.h"
#include "race/director/RunScore.h"
#include "race/director/RunSetup.h"
#include "race/director/Stunts.h"
#include "race/level/LevelController.h"
#include "race/sound/SoundController.h"
#include "race/traffic/TrafficController.h"
#include "services/analytics/QXAnalytics.h"
#include "services/application/ApplicationController.h"
#include "widgets/navigation/MenuState.h"
#include "widgets/navigation/Overlay.h"
#include "widgets/overlays/LoadingController.h"
#include "widgets/overlays/PopupController.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {
namespace {

// Seconds.
constexpr float kRespawnDelay = 1.5f;
constexpr float kRunEndDelay = 1.f;
// In km/h: the front-lift lesson waits for a speed above this.
constexpr float kFrontLiftLessonSpeed = 120.f;
constexpr float kFinishLineHeight = 0.02f;
/// Where the finish line waits while it lies beyond this round of the road.
constexpr float kOutOfSight = -3000.f;

// Valid once start() has made the bike; onApplicationPause() can come sooner and tests the handle
// first.
CarController& bike() {
    return *runState().carController;
}

}  // namespace

void GameController::bind(Bindings& scene) {
    scene.reference("flagCamera", flagCamera_);
    scene.reference("onlineRace", onlineRace_);
}

void GameController::awake() {
    menuStatus().menuState = MenuState::INGAME;
}

void GameController::onEnable() {
    ControlEvents& buttons = controlEvents();
    listen(buttons.frontLiftPressed, [] { stunts().frontLiftPressed(); });
    listen(buttons.frontLiftReleased, [] { stunts().frontLiftReleased(); });
    listen(buttons.nitroPressed, [] { stunts().nitroPressed(); });
    listen(buttons.nitroReleased, [] { stunts().nitroReleased(); });
    listen(buttons.brakeButtonPressed, [] { runScore().isBrakeUsed = true; });
    listen(buttons.pausePressed, &GameController::pauseButtonClicked);
    // The run stays PAUSED during the count-down; screenTimerEnded() restores both the time scale
    // and the status.
    listen(buttons.resumePressed, [] {
        raceScreens().startTimer();
        raceScreens().showPause(false);
    });
    listen(buttons.settingsPressed, [] { Overlay::open(OverlayKind::Settings); });
    listen(buttons.restartPressed, &GameController::restartButtonClicked);
    listen(buttons.nextPressed, &GameController::nextButtonClicked);
    listen(buttons.homePressed, &GameController::homeButtonClicked);
    listen(buttons.garagePressed, &GameController::garageClicked);

    RaceEvents& events = raceEvents();
    listen(events.screenTimerEnded, &GameController::screenTimerEnded);
    listen(events.roadWrapped, &GameController::placeFinishLine);
    listen(events.tutorialEnded, [] { frameTime().scale = 1.f; });
    listen(events.highSpeedTutorialEnded, [] { raceScreens().startTimer(); });
}

OnlineRace* GameController::online() const {
    // The handle is bound whatever the game type, so the type decides and not the handle.
    return isGameType(GameType::Multiplayer) ? &*onlineRace_ : nullptr;
}

void GameController::start() {
    crashParticles_ = instantiate("Particles/crashParticle").get<ParticleSystem>();
    adoptStoredChoices();
    instantiate(online() ? "General/MultiPlayerTrafficController" : "General/TrafficController");
    applyWeather(precipitationOfRun());

    // The calls to bike() below need this, those inside resetProperties() and placeFinishLine()
    // included.
    runState().carController = InstantiatePlayer(appState().playerCar);
    if (online()) {
        online()->lineUp();
    } else {
        bike().realignPosition(true);
    }
    // The test is whether there is a finish at all, not how far it is. Without one the handle
    // stays null and placeFinishLine() returns at once.
    if (finishDistance()) finishLine_ = instantiate("General/FinishLine");
    QXAnalytics::LogScreen(online() ? "multiplayer_game" : "customizable_settings");

    resetProperties();
    RacingController::instance()->FillRaceInfo();
    carReady();
}

std::optional<float> GameController::finishDistance() const {
    if (online()) return online()->targetDistance();
    const RaceData* race = rivalRace();
    return race && race->hasFinish() ? std::optional(race->distance) : std::nullopt;
}

void GameController::placeFinishLine() {
    if (!finishLine_) return;
    // Also when it lies in the stretch that repeats the start, where it is seen before the road wraps.
    const float ahead = finishDistance().value_or(kOutOfSight) - bike().totalDistance;
    // The line moves only at a reset or when the road wraps, so its z counts from the start of the
    // present round. With a finish at 5000 m and 4200 m behind the bike, ahead is 800. On a road
    // of 1000 m with a far clip of 300 m, anything below 1300 is placed, so the line lies at 800;
    // at 1500 it would wait out of sight for a later round.
    const bool inReach = ahead < LevelController::instance()->levelLength + CameraController::kFarClip;
    finishLine_->setPosition({0.f, kFinishLineHeight, inReach ? ahead : kOutOfSight});
}

void GameController::resetProperties() {
    // A displayGameOver() or displayMissionComplete() still pending from the last run would
    // otherwise end the new one.
    cancelInvoke();
    stopAllRoutines();
    RunState& run = runState();
    run.gameStatus = GameStatus::STARTING;
    run.elapsedTimeFromStartGame = 0.f;
    run.crashCount = 0;
    run.ticketContinueCount = 0;
    run.selfFinished = false;
    controls().isGasPressed = false;
    controls().isBrakePressed = false;
    raceScreens().ShowMissionStats(false);
    isMissionFinished_ = false;
    resultsOpened_ = false;
    bike().carStatus = CarStatus::NORMAL;
    runScore().reset();
    stunts().reset();
    placeFinishLine();
    SoundController::instance()->fadeInMusicVolume();
    ApplicationController::cacheInterstitial();
}

void GameController::carReady() {
    RunState& run = runState();
    raceScreens().enableForRun();
    CameraController::instance()->setEnabled(true);
    LoadingController::hide();
    run.gameStartTime = frameTime().exactNow;
    if (online()) online()->beginRun();

    // A lesson that was due and has not been shown stays due over a restart, even if the stored
    // answer has turned to false by then. Online races show none of the three.
    const auto stillDue = [&](bool& due, bool stored) { due = !online() && (due || stored); };
    stillDue(run.willDisplayTutorialForHighSpeed, DataController::shouldDisplayTutorialForHighSpeed());
    stillDue(run.willDisplayTutorialForFrontLift, DataController::shouldDisplayTutorialForFrontLift());
    stillDue(run.willDisplayTutorialForNitro, DataController::shouldDisplayTutorialForNitro());

    // The status remains STARTING until this count-down ends, so no mission is judged and no
    // mission time runs before that.
    raceScreens().startTimer();
    DataController::playCount.add(1);
    logRunEvent("level_start");
}

void GameController::screenTimerEnded() {
    // A run can be decided while a count-down is still on its way.
    if (runState().gameStatus == GameStatus::GAMEOVER) return;
    frameTime().scale = 1.f;
    // Also after a pause or a continue, which may be on the finish straight.
    if (DataController::shouldDisplayTutorialForControls() && leavesRoomForLesson())
        raceScreens().displayLesson(RaceScreens::Lesson::Controls);
    // The exchange sets INGAME and hands back the old status in one step. PAUSED means a resume;
    // any other status raises gameStarted.
    const bool wasPaused = std::exchange(runState().gameStatus, GameStatus::INGAME) == GameStatus::PAUSED;
    stunts().actOnHeld();
    if (wasPaused) {
        raceEvents().gameResumed.raise();
    } else {
        raceEvents().gameStarted.raise();
    }
}

void GameController::update() {
    RunScore& score = runScore();
    const float speed = bike().currentSpeed;
    score.selfScoreMultiplier.lapse(frameTime().now);
    score.finalMaxSpeed = std::max(score.finalMaxSpeed, speed);
    stunts().update();
    showDueLessons();
    if (runState().isInGame()) {
        // One frame below kHighSpeed puts this back to 0, so it measures the present unbroken
        // stretch and not the sum of all of them.
        score.currentHighSpeedDuration =
            speed >= kHighSpeed ? score.currentHighSpeedDuration + frameTime().delta : 0.f;
    }
    if (isGameType(GameType::Missions)) evaluateMission();
    if (online()) online()->advance();
}

bool GameController::leavesRoomForLesson() const {
    const std::optional<float> finish = finishDistance();
    // With the finish at 2000 m and 1900 m ridden, 100 m are left. At 90 km/h, which is 25 m/s, a
    // lesson of 6 seconds needs more than 150 m, so it would not open.
    const std::optional<float> metresLeft =
        finish ? std::optional(*finish - bike().metresRidden()) : std::nullopt;
    // The qualified name reaches the free function, which this member of the same name hides.
    return brakmoor::leavesRoomForLesson(metresLeft, bike().currentSpeed, raceScreens().secondsLeft());
}

void GameController::showDueLessons() {
    RunState& run = runState();
    if (!run.isInGame() || raceScreens().isLessonUnderWay() || !leavesRoomForLesson()) return;
    const float speed = bike().currentSpeed;
    // One lesson at most opens in a frame, and high speed comes first. The front lift also waits
    // until the nitro lesson is no longer due. Each flag is cleared before its lesson opens, so
    // the next frame does not open it again.
    if (run.willDisplayTutorialForHighSpeed && speed >= kHighSpeed) {
        run.willDisplayTutorialForHighSpeed = false;
        // The ride stands still during this lesson. Its end raises highSpeedTutorialEnded, which
        // begins a count-down, and screenTimerEnded() sets time going again.
        frameTime().scale = 0.f;
        raceScreens().displayLesson(RaceScreens::Lesson::HighSpeed);
    } else if (run.willDisplayTutorialForFrontLift && !run.willDisplayTutorialForNitro &&
               speed > kFrontLiftLessonSpeed && bike().carData().nitro > 0.f) {
        run.willDisplayTutorialForFrontLift = false;
        raceScreens().displayLesson(RaceScreens::Lesson::FrontLift);
    }
}

void GameController::playerMadeNearPass(float direction, std::string_view carName) {
    // Comes first, so that the multiplier raised below already includes this pass.
    const int points = runScore().addNearPass(carName, bike().frontLifted, frameTime().now);
    raceScreens().playNearMissAnimation(direction, points);
    raceEvents().multiplierChanged.raise(runScore().selfScoreMultiplier.value);
    // Comes before the nitro test and before reigniteIfHeld(), so both work with the refilled
    // amount.
    stunts().refill();
    if (stunts().nitroTotalTime > 0.f && runState().willDisplayTutorialForNitro && runState().isInGame() &&
        !raceScreens().isLessonUnderWay() && instance()->leavesRoomForLesson()) {
        raceScreens().displayLesson(RaceScreens::Lesson::Nitro);
    }
    stunts().reigniteIfHeld();
}

void GameController::evaluateMission() {
    RunState& run = runState();
    if (run.gameStatus == GameStatus::GAMEOVER || run.gameStatus == GameStatus::STARTING) return;
    run.elapsedTimeFromStartGame += frameTime().delta;
    // A completed mission keeps its status for another second until the results open. The flag
    // stops it from being judged, and its end from being started, again in each of those frames.
    // With no current mission the run counts as unfinished.
    Mission* mission = isMissionFinished_ ? nullptr : MissionsManager::instance()->GetCurrentMission();
    const MissionStatus status = mission ? judgeMission(mission->rules) : MissionStatus::Unfinished;
    if (status == MissionStatus::Unfinished) return;

    const bool completed = status == MissionStatus::Finished;
    isMissionFinished_ = true;
    raceScreens().SetCurrentMissionsIcon(completed ? "iconCheck" : "iconFailed");
    raceEvents().gameEnded.raise();
    // A realignCar or stopCar still waiting on the bike would otherwise act after the mission is
    // decided.
    bike().cancelInvoke();
    bike().stopCar();
    raceScreens().showHud(false);
    if (completed) {
        showFlagAnimation();
        // The flag animation gets a second before the results; a failed mission opens them at
        // once.
        startRoutine(displayMissionComplete(mission->id));
    } else {
        TrafficController::hideTraffic();
        openResults(false);
        MenuSoundController::playFromPool(AudioType::AUDIENCE_LOSE);
    }
}

Routine GameController::displayMissionComplete(int missionId) {
    co_await seconds(kRunEndDelay);
    // From here on the stored id is that of the next mission, so the log below uses the id that
    // was passed in.
    DataController::currentMissionId.add(1);
    TrafficController::hideTraffic();
    openResults(true);
    MenuSoundController::playFromPool(AudioType::AUDIENCE_WIN);
    logMissionSuccess(missionId);
}

void GameController::playerMadeCrash() {
    RunState& run = runState();
    stunts().endfrontLift();
    stunts().endNitro();
    bike().carStatus = CarStatus::CRASHED;
    // A crash after the end still stops the stunts and marks the bike, but it is not counted and
    // has no further consequences.
    if (run.gameStatus == GameStatus::GAMEOVER || isMissionFinished_) return;

    ++run.crashCount;
    const RaceData* race = rivalRace();
    if (race && race->bonusType == RaceBonusType::WhenDoNotCrash) raceScreens().loseRaceBonus();
    // An extra life, an online race or a race mode other than NoCrash puts the bike back on the
    // road after 1.5 seconds, and the extra life is gone in each of these cases. Any other race is
    // lost. Outside races the player is offered a continue until the tickets used reach
    // kTicketContinueLimit, and then the run ends.
    if (bike().hasExtraLife || online() || (race && race->raceMode != RaceMode::NoCrash)) {
        bike().hasExtraLife = false;
        bike().invoke("realignCar", kRespawnDelay, &CarController::realignCar);
    } else if (race) {
        raceScreens().loseRaceAfter(kRunEndDelay);
    } else if (run.ticketContinueCount < kTicketContinueLimit) {
        raceScreens().displayContinueOffer();
    } else {
        endGame();
    }
}

void GameController::playCrashParticleAtPos(Vec3 position, CarController& bike) {
    crashParticles_->object().setParent(&bike.object());
    crashParticles_->object().setPosition(position);
    crashParticles_->play();
}

void GameController::playerContinuesWithAdd(bool isRace) {
    frameTime().scale = 1.f;
    continueOrSkip(isRace, "ad");
}

void GameController::playerContinuesWithTicket(bool isRace) {
    // Counts towards the limit in playerMadeCrash(), which a continue by ad does not.
    // resetProperties() sets it back to 0.
    ++runState().ticketContinueCount;
    DataController::tickets.add(isRace ? -kSkipTickets : -kContinueTickets);
    continueOrSkip(isRace, "ticket");
}

void GameController::continueOrSkip(bool isRace, const std::string& paidWith) {
    if (isRace) {
        displayRaceEnd(true);
        logRunEvent("level_skip", "skip_type", paidWith);
    } else {
        // Puts the bike back at once, without the delay that playerMadeCrash() uses.
        bike().realignCar();
        logRunEvent("level_continue", "continue_type", paidWith);
    }
}

void GameController::endGame() {
    bike().invoke("stopCar", kRunEndDelay, &CarController::stopCar);
    invoke("displayGameOver", kRunEndDelay, &GameController::displayGameOver);
}

void GameController::displayGameOver() {
    // A decided mission opens its own results.
    if (resultsOpened_ || isMissionFinished_) return;
    raceEvents().gameEnded.raise();
    raceScreens().showHud(false);
    openResults(false);
}

void GameController::openResults(bool missionCompleted) {
    // Stops a displayGameOver() that endGame() has left pending from opening the results a second
    // time.
    resultsOpened_ = true;
    runScore().prepareFinalValues(bike().getDistance());
    runState().gameStatus = GameStatus::GAMEOVER;
    stunts().endNitro();
    raceScreens().displayGameOverScreen(missionCompleted);
    SoundController::instance()->fadeOutMusicVolume();
}

void GameController::displayRaceEnd(bool skipRace) {
    // Online the status is not set here. leaveFor() reads it, and abandons an online race that is
    // not yet at GAMEOVER.
    if (!online()) runState().gameStatus = GameStatus::GAMEOVER;
    // A crash shortly before the end may have left the bike's return pending; the name is the one
    // given in playerMadeCrash().
    bike().cancelInvoke("realignCar");
    stunts().endNitro();
    raceEvents().gameEnded.raise();
    raceScreens().showHud(false);
    showFlagAnimation();
    if (online()) online()->displayRaceEnd();
    if (isGameType(GameType::Racing)) raceScreens().displayRaceEnd(skipRace);
}

void GameController::showFlagAnimation() {
    flagCamera_->object().setActive(true);
    flagCamera_->play("flagAnimation");
}

void GameController::hideFlagAnimation() {
    flagCamera_->object().setActive(false);
}

void GameController::pauseButtonClicked() {
    runScore().prepareFinalValues(bike().getDistance());
    // Each way out of the pause sets this back to 1: screenTimerEnded() after a resume, restart()
    // and leaveFor().
    frameTime().scale = 0.f;
    runState().gameStatus = GameStatus::PAUSED;
    raceScreens().showPause(true);
    raceEvents().gamePaused.raise();
}

void GameController::onApplicationPause(bool paused) {
    // The app can go to the background before start() has made the bike, so the handle is tested
    // first. A time scale of 0 in the game means that a lesson already holds the ride still, and a
    // pause on top of it would start its own count-down on resuming.
    const bool riding = runState().carController && runState().isInGame() && frameTime().scale > 0.f;
    if (paused && riding && !online() && !raceScreens().isContinueOfferOpen()) pauseButtonClicked();
}

void GameController::restartButtonClicked() {
    if (online()) return online()->askForRematch();
    // From the results a restart begins at once. From the pause the run could still go on, so the
    // player is asked first.
    if (runState().gameStatus != GameStatus::PAUSED) {
        raceScreens().hideGameOverScreen();
        return restart("level_failed");
    }
    PopupController::display(translate("pleaseconfirm"), translate("areyousuretorestart"));
    PopupController::addButton(translate("cancel"), nullptr, PopupButtonColor::GRAY);
    const auto confirmed = [this] {
        raceScreens().showPause(false);
        restart("pause");
    };
    PopupController::addButton(translate("yes"), confirmed, PopupButtonColor::YELLOW);
}

// The status changes first, so listeners to gameRestarted already find STARTING. The bike is reset
// before resetProperties(), which places the finish line by the bike's distance. The HUD is shown
// again because the end of a run hides it, and carReady() then begins the count-down as in a first
// run.
void GameController::restart(const std::string& fromScreen) {
    runState().gameStatus = GameStatus::STARTING;
    raceEvents().gameRestarted.raise();
    frameTime().scale = 1.f;
    hideFlagAnimation();
    bike().resetCar();
    TrafficController::instance()->resetTraffic();
    raceScreens().resetForRun();
    resetProperties();
    raceScreens().showHud(true);
    carReady();
    logRunEvent("level_restart", "restart_screen", fromScreen);
}

void GameController::nextButtonClicked() {
    AppState& app = appState();
    if (online()) {
        app.shouldForwardToMultiplayer = true;
    } else if (!isGameType(GameType::Missions)) {
        const bool onMap = RacingController::instance()->currentRacingType == RacingType::NormalRacing;
        if (onMap) {
            app.shouldForwardToRaces = true;
        } else {
            app.shouldForwardToMap = true;
        }
    } else if (const Mission* mission = MissionsManager::instance()->GetCurrentMission()) {
        // After a success this is already the next mission, since displayMissionComplete() has
        // moved the stored id on. When there is none, control falls through to the menu.
        selectMission(*mission);
        return leaveFor(app.raceSceneName());
    }
    leaveFor(kMenuScene);
}

void GameController::homeButtonClicked() {
    if (online()) appState().shouldForwardToRooms = true;
    logRunQuit(runState().gameStatus == GameStatus::PAUSED ? "pause" : "gameover", kMenuScene);
    menuStatus().menuState = MenuState::PLAYNOWSCREEN;
    leaveFor(kMenuScene);
}

void GameController::garageClicked() {
    logRunQuit("gameover", "garage");
    appState().shouldForwardToGarage = true;
    leaveFor(kMenuScene);
}

void GameController::leaveFor(const std::string& scene) {
    // Leaving an online race before its end gives it up; one that is over is simply left.
    if (online() && runState().gameStatus != GameStatus::GAMEOVER) online()->abandon();
    ApplicationController::hideBanner();
    // Leaving from the pause finds the scale at 0, and the next scene would start with time
    // standing still.
    frameTime().scale = 1.f;
    LoadingController::display(false, false);
    loadScene(scene);
}

}  // namespace brakmoor
