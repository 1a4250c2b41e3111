// A fixture that rides in a real race scene, with the lessons already learnt.
#pragma once

#include "autopilot/Autopilot.h"
#include "core/AppState.h"
#include "core/player/DataController.h"
#include "platform/input/Input.h"
#include "race/bike/CarController.h"
#include "race/director/RunScore.h"
#include "race/traffic/TrafficController.h"
#include "support/GameTest.h"

namespace brakmoor {

class RaceFixture : public GameTest {
protected:
    /// Returns when the count-down has ended.
    void startRun(GameType type, const std::string& model = "bajaj_pulsar_ns200") {
        learnLessons();
        DataController::lastSelectedCarModel.set(model);
        DataController::selectedGameType.set(type);
        loadScene(appState().raceSceneName());
        runFrames(2);
        runUntil([] { return runState().isInGame(); });
    }

    /// As a rider who has had the race's lessons.
    static void learnLessons() {
        for (const auto& lesson : {DataController::shouldDisplayTutorialForControls,
                                   DataController::shouldDisplayTutorialForHighSpeed,
                                   DataController::shouldDisplayTutorialForFrontLift,
                                   DataController::shouldDisplayTutorialForNitro}) {
            lesson.set(false);
        }
    }

    /// With a pilot, it rides meanwhile.
    void runUntil(const std::function<bool()>& happened, float patience = 10.f, Autopilot* pilot = nullptr) {
        for (int frames = roundToInt(patience / kStep); frames > 0 && !happened(); --frames) {
            if (pilot) pilot->pressKeys();
            runFrames();
        }
        EXPECT_TRUE(happened()) << "it did not happen within " << patience << " s";
    }

    static CarController& bike() { return *runState().carController; }
    static TrafficController& traffic() { return *TrafficController::instance(); }
};

}  // namespace brakmoor
