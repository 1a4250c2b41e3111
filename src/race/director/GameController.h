// The director of a race scene: builds the run, starts it, and ends, restarts or leaves it as its game type
// asks.
#pragma once

#include <optional>

#include "platform/scene/Scene.h"
#include "race/director/RunState.h"

namespace brakmoor {

class Animator;
class OnlineRace;
class ParticleSystem;

class GameController : public Component, public Singleton<GameController> {
public:
    static constexpr const char* kMenuScene = "mainmenu";

    /// `direction` is 1 for a vehicle on the bike's right and -1 for one on its left.
    static void playerMadeNearPass(float direction, std::string_view carName);
    void playerMadeCrash();
    /// The sparks travel on with the bike.
    void playCrashParticleAtPos(Vec3 position, CarController& bike);

    /// For the continue offer. In a race (`isRace`) they skip it; otherwise the bike rides on.
    void playerContinuesWithAdd(bool isRace);
    void playerContinuesWithTicket(bool isRace);

    /// Stops the bike and opens the results, both a second from now.
    void endGame();
    /// Opens the results now.
    void displayGameOver();
    /// Ends a race against rivals or an online opponent, and opens its end screen.
    void displayRaceEnd(bool skipRace);
    void showFlagAnimation();
    void hideFlagAnimation();

    void homeButtonClicked();
    /// What all ways out of the scene share.
    void leaveFor(const std::string& scene);

private:
    void bind(Bindings& scene) override;
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    /// Ahead of the bike, so that the online standings, which come earlier still, see the same distance.
    int order() const override { return -10; }

    /// Null unless this is an online race.
    OnlineRace* online() const;
    /// Metres; nothing for a run without a finish line.
    std::optional<float> finishDistance() const;
    void placeFinishLine();
    void resetProperties();
    void carReady();
    void screenTimerEnded();
    void showDueLessons();
    /// A lesson opened now could be followed before the finish or the race's clock ends the run.
    bool leavesRoomForLesson() const;

    void evaluateMission();
    Routine displayMissionComplete(int missionId);
    void openResults(bool missionCompleted);
    void continueOrSkip(bool isRace, const std::string& paidWith);

    void pauseButtonClicked();
    void restartButtonClicked();
    void restart(const std::string& fromScreen);
    void nextButtonClicked();
    void garageClicked();

    Handle<Animator> flagCamera_;
    Handle<OnlineRace> onlineRace_;
    Handle<ParticleSystem> crashParticles_;
    Handle<Object> finishLine_;
    bool isMissionFinished_ = false;
    bool resultsOpened_ = false;
};

}  // namespace brakmoor
