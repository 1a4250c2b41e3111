// Runs an online race: lines the bikes up, records and replays, notices the finish, and minds the connection.
#pragma once

#include "online/race/Rematch.h"
#include "online/race/RunRecorder.h"
#include "platform/scene/Scene.h"
#include "race/director/OnlineRace.h"

namespace brakmoor {

class OpponentReplay;

class OnlineRaceController : public OnlineRace, public Singleton<OnlineRaceController> {
public:
    float targetDistance() const override;
    void lineUp() override;
    void beginRun() override;
    void advance() override;
    void displayRaceEnd() override;
    void askForRematch() override { object().get<Rematch>()->requestMultiplayerRematch(finishTimes()); }
    void abandon() override;

    /// For the platform to call.
    void connectivityChanged(bool nowConnected);

    FinishTimes finishTimes() const;
    const RunRecorder& recorder() const { return recorder_; }

private:
    void bind(Bindings& scene) override;
    void onApplicationPause(bool paused) override;

    void finish();
    void recordMultiDelayed();
    void displayConnectionLostAndEndGame();
    Routine awaitConnection();
    void endMultiplayerGameWithDisconnect();
    Routine tellDisconnectAndLeave();

    Handle<Object> connectionLostLabel_;
    Handle<OpponentReplay> replay_;
    RunRecorder recorder_;
    FinishTimes finishTimes_;
    RoutineId connectionLostEnumerator_{};
    /// When the app went to the background, on the real clock.
    double timePaused_ = 0.0;
};

}  // namespace brakmoor
