// Runs a race against rivals or the clock: the standings, the timer, eliminations, and who has won.
#pragma once

#include "platform/scene/Scene.h"
#include "race_ui/standings/RaceOrder.h"
#include "race_ui/standings/RacerCursor.h"

namespace brakmoor {

class AIController;
class BonusPanel;

/// With None the result follows from the positions.
enum class RaceState { None, Win, Lost };

class RacingUIController : public Component, public Singleton<RacingUIController> {
public:
    /// Shows the standings of the current race, from its start. Until then the component does nothing.
    void resetRace();
    void setRaceBonus(bool isSuccess);
    /// Only the first ending of a race counts.
    void endRacingAfter(float delay, RaceState state);
    /// Opens the race-end screen and records the progress. A skipped race counts as won, without its bonus.
    void displayRaceEnd(bool skipRace);
    /// On the clock of a timed race; none without one, and 0 once the player's race has ended.
    std::optional<float> secondsLeft() const;

private:
    void bind(Bindings& scene) override;
    void lateUpdate() override;

    void SetPlayers();
    /// Null for the player, and for a rival who is not on the road.
    AIController* vehicleOf(std::size_t index) const;
    void updateRider(std::size_t index);
    void runTimer();
    void eliminateLastRacer();
    void showMessage(const std::string& text, float duration);
    void endRacing(RaceState state);
    void closeStandings();

    Handle<Object> racingContainer_;
    Handle<Object> position_;
    Handle<Object> timerContainer_;
    Handle<Object> progressEnd_;
    Handle<Text> titleLabel_;
    Handle<Text> timerLabel_;
    Handle<Text> playerPosition_;
    Handle<Text> riderCount_;
    Handle<Text> messageLabel_;
    Handle<BonusPanel> bonus_;
    CursorTemplates templates_;

    const RaceData* race_ = nullptr;
    RaceOrder order_;
    /// One for each of the order's riders.
    std::vector<RacerCursor> cursors_;
    float raceTimer_ = 0.f;
    bool decided_ = false;
};

}  // namespace brakmoor
